/*
 * Builds the world-space ball from the object's current transform and hands it to the shared
 * sphere ray test.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"

namespace engine {

Sphere SphereCollider::WorldSphere() const {
  const Transform& t = GetTransform();
  const glm::vec3 scale = t.LossyScale();
  // Radius 0.5 under scale (1, 3, 2) becomes 1.5.
  return {t.TransformPoint(Center), std::abs(Radius) * std::max({scale.x, scale.y, scale.z})};
}

std::optional<RayHit> SphereCollider::Raycast(const Ray& ray, float max_distance) const {
  return engine::Raycast(ray, WorldSphere(), max_distance);
}

}  // namespace engine
