/*
 * Builds the world-space box from the object's current transform on every call and hands it to the
 * shared box ray test.
 */
#include "engine/physics/box_collider.h"

#include <glm/common.hpp>

#include "engine/scene/transform.h"

namespace engine {

OrientedBox BoxCollider::WorldBox() const {
  const Transform& t = GetTransform();
  OrientedBox box;
  box.center = t.TransformPoint(Center);
  // Size 2 under scale 3 gives a half extent of 3.
  box.half_extents = glm::abs(Size) * 0.5f * t.LossyScale();
  box.rotation = t.Rotation();
  return box;
}

std::optional<RayHit> BoxCollider::Raycast(const Ray& ray, float max_distance) const {
  return engine::Raycast(ray, WorldBox(), max_distance);
}

}  // namespace engine
