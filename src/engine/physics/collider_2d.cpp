/*
 * Flattens the object's 3D transform into the 2D placement that shapes test points against.
 */
#include "engine/physics/collider_2d.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/scene/transform.h"

namespace engine {

float Collider2D::Depth() const { return GetTransform().Position().z; }

Transform2D Collider2D::Placement() const {
  const Transform& t = GetTransform();
  const glm::vec3 x_axis = t.Rotation() * glm::vec3(1, 0, 0);
  const glm::vec3 scale = t.LossyScale();
  Transform2D placement;
  placement.position = glm::vec2(t.Position());
  // The turn is read from where the local x axis points in the xy plane: (0, 1, 0) gives 90
  // degrees.
  placement.rotation_degrees = glm::degrees(std::atan2(x_axis.y, x_axis.x));
  placement.scale = {scale.x, scale.y};
  return placement;
}

}  // namespace engine
