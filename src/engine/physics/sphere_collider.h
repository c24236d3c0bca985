#pragma once
#include <glm/vec3.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/sphere.h"

namespace engine {

// A ball in the object's own space. It stays round: the radius grows with the object's largest
// scale.
class SphereCollider : public Collider {
 public:
  glm::vec3 Center{0};
  float Radius = 0.5f;

  template <class D>
  static void Describe(D& d) {
    d.Field("Center", &SphereCollider::Center);
    d.Field("Radius", &SphereCollider::Radius);
  }

  Sphere WorldSphere() const;
  std::optional<RayHit> Raycast(const Ray& ray, float max_distance) const override;
};

}  // namespace engine
