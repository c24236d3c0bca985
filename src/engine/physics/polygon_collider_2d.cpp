/*
 * Brings the point into the outline's space and removes the offset there, so the shared test needs
 * only an identity placement.
 */
#include "engine/physics/polygon_collider_2d.h"

#include "engine/physics/point_overlap_2d.h"

namespace engine {

bool PolygonCollider2D::OverlapPoint(glm::vec2 world_point) const {
  Polygon2D outline{Points};
  return Contains(outline, Transform2D{}, Placement().ToLocal(world_point) - Offset);
}

}  // namespace engine
