/*
 * Answers a point query from the rectangles of the last layout, walking them backwards so the
 * topmost comes first.
 */
#include "engine/ui/ui_raycaster.h"

#include "engine/ui/ui_drawing.h"

namespace engine::ui {

void RaycastUi(glm::vec2 screen_point, std::vector<PointerTarget>& out) {
  const auto& drawn = UiDrawing::Get().LastDrawn();
  for (size_t i = drawn.size(); i-- > 0;) {
    const UiDrawing::Drawn& d = drawn[i];
    if (!d.raycastable || !d.place.rect.Contains(screen_point) || !ClipContains(d.place.clip, screen_point))
      continue;
    Graphic* graphic = d.graphic.Get();
    // The layout may be older than the query, so graphics since destroyed or disabled are skipped.
    if (!graphic || !graphic->IsActiveAndEnabled()) continue;
    PointerTarget target;
    target.object = &graphic->GetObject();
    target.priority = kUiRaycasterPriority;
    target.order = -static_cast<float>(i);  // later drawn is nearer
    out.push_back(target);
  }
}

}  // namespace engine::ui
