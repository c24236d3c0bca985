#pragma once
#include "engine/physics/collider_2d.h"

namespace engine {

// A disc centred on the offset, in the object's plane; it stays round under the larger scale.
class CircleCollider2D : public Collider2D {
 public:
  float Radius = 0.5f;

  template <class D>
  static void Describe(D& d) {
    d.Field("Offset", &CircleCollider2D::Offset);
    d.Field("Radius", &CircleCollider2D::Radius);
  }

  bool OverlapPoint(glm::vec2 world_point) const override;
};

}  // namespace engine
