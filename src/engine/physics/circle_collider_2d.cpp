/*
 * Answers point tests by passing the disc and the object's current placement to the shared test.
 */
#include "engine/physics/circle_collider_2d.h"

#include "engine/physics/point_overlap_2d.h"

namespace engine {

bool CircleCollider2D::OverlapPoint(glm::vec2 world_point) const {
  return Contains(Circle2D{Offset, Radius}, Placement(), world_point);
}

}  // namespace engine
