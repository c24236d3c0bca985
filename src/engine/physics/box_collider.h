#pragma once
#include <glm/vec3.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/oriented_box.h"

namespace engine {

// A box in the object's own space, turned and scaled with the object. A trigger box reports the
// boxes it begins to overlap to the TriggerHandlers of both objects; rays still meet it.
class BoxCollider : public Collider {
 public:
  glm::vec3 Center{0};
  glm::vec3 Size{1};
  bool IsTrigger = false;

  template <class D>
  static void Describe(D& d) {
    d.Field("Center", &BoxCollider::Center);
    d.Field("Size", &BoxCollider::Size);
    d.Field("IsTrigger", &BoxCollider::IsTrigger);
  }

  // The box where the object is now.
  OrientedBox WorldBox() const;
  std::optional<RayHit> Raycast(const Ray& ray, float max_distance) const override;
};

}  // namespace engine
