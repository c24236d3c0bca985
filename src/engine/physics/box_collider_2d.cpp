/*
 * Answers point tests by passing the rectangle and the object's current placement to the shared
 * test.
 */
#include "engine/physics/box_collider_2d.h"

#include "engine/physics/point_overlap_2d.h"

namespace engine {

bool BoxCollider2D::OverlapPoint(glm::vec2 world_point) const {
  return Contains(Box2D{Offset, Size}, Placement(), world_point);
}

}  // namespace engine
