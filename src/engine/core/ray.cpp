/*
 * Scales a ray's direction to unit length, so that PointAt measures in world units.
 */
#include "engine/core/ray.h"

#include <glm/geometric.hpp>

namespace engine {

Ray::Ray(const glm::vec3& origin, const glm::vec3& direction) : origin(origin), direction(direction) {
  float length = glm::length(direction);
  if (length > 0) this->direction = direction / length;
}

}  // namespace engine
