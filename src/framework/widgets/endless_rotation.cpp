/*
 * Converts the per-frame Euler step to a quaternion in set_speed, then multiplies it onto the
 * local rotation at each update; writing current_speed alone changes nothing afterwards.
 */
#include "framework/widgets/endless_rotation.h"

#include "engine/core/rotation.h"
#include "engine/scene/transform.h"

namespace engine::widgets {

void EndlessRotation::set_speed(glm::vec3 degrees) {
  current_speed = degrees;
  rotate_per_frame = EulerToQuat(degrees);
}

void EndlessRotation::OnCreate() { set_speed(current_speed); }

void EndlessRotation::OnUpdate() {
  Transform& t = GetTransform();
  t.SetLocalRotation(t.LocalRotation() * rotate_per_frame);
}

}  // namespace engine::widgets
