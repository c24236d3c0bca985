/*
 * Centres a UI rectangle's pivot and shifts its anchored position to match.
 */
#include "framework/layout/rect_transform_utils.h"

#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void RectTransformUtils::CenterPivot(ui::RectTransform& rect) {
  const glm::vec2 pivot{0.5f};
  const glm::vec2 scale{rect.GetTransform().LocalScale()};
  // Needs the old Pivot, so it must precede the assignment below. Pivot (0, 0), size (100, 40) and
  // scale 1 shift by (50, 20).
  rect.AnchoredPosition += MultiplyV2({pivot - rect.Pivot, rect.SizeDelta, scale});
  rect.Pivot = pivot;
}

glm::vec2 RectTransformUtils::MultiplyV2(std::initializer_list<glm::vec2> vectors) {
  glm::vec2 product{1};
  for (const glm::vec2& v : vectors) product *= v;
  return product;
}

}  // namespace engine
