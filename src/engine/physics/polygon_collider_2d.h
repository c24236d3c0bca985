#pragma once
#include <vector>

#include "engine/physics/collider_2d.h"

namespace engine {

// A closed outline in the object's plane, its points moved by the offset; either winding.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<glm::vec2> Points;

  template <class D>
  static void Describe(D& d) {
    d.Field("Offset", &PolygonCollider2D::Offset);
    d.Field("Points", &PolygonCollider2D::Points);
  }

  bool OverlapPoint(glm::vec2 world_point) const override;
};

}  // namespace engine
