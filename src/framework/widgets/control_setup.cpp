/*
 * Applies the setup shared by controls; each step is skipped on its own when the object has no
 * animator or the rectangle is null.
 */
#include "framework/widgets/control_setup.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "framework/layout/rect_transform_utils.h"

namespace engine::widgets {

void PrepareControl(Object& object, ui::RectTransform* rect, bool center_pivot) {
  if (auto* animator = object.GetComponent<Animator>()) animator->real_time = true;
  if (center_pivot && rect) RectTransformUtils::CenterPivot(*rect);
}

}  // namespace engine::widgets
