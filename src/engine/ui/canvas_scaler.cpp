/*
 * Works out the pixels per canvas unit from the screen size, blending in log space so that
 * doubling one side and halving the other cancel out at an even match.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float CanvasScaler::FactorFor(glm::vec2 screen) const {
  if (Mode == ScaleMode::kConstantPixelSize || ReferenceResolution.x <= 0 || ReferenceResolution.y <= 0)
    return std::max(ScaleFactor, 1e-4f);
  // A side below 1 counts as 1, which keeps the logarithm finite. A 2560x720 screen against
  // 1280x720 gives 1 and 0; a match of 0.5 then yields 2^0.5, about 1.41.
  const float log_width = std::log2(std::max(screen.x, 1.0f) / ReferenceResolution.x);
  const float log_height = std::log2(std::max(screen.y, 1.0f) / ReferenceResolution.y);
  if (ScreenMatch == ScreenMatchMode::kExpand) return std::exp2(std::min(log_width, log_height));
  const float match = std::clamp(MatchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(log_width + (log_height - log_width) * match);
}

}  // namespace engine::ui
