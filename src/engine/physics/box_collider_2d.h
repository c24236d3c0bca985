#pragma once
#include "engine/physics/collider_2d.h"

namespace engine {

// A rectangle centred on the offset, in the object's plane.
class BoxCollider2D : public Collider2D {
 public:
  glm::vec2 Size{1};

  template <class D>
  static void Describe(D& d) {
    d.Field("Offset", &BoxCollider2D::Offset);
    d.Field("Size", &BoxCollider2D::Size);
  }

  bool OverlapPoint(glm::vec2 world_point) const override;
};

}  // namespace engine
