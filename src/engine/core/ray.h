#pragma once
#include <limits>

#include <glm/vec3.hpp>

namespace engine {

// A half-line in world space: an origin and a unit direction.
struct Ray {
  // From the origin along +z.
  Ray() : origin(0), direction(0, 0, 1) {}
  // The direction is normalised here; a zero direction stays zero and hits nothing.
  Ray(const glm::vec3& origin, const glm::vec3& direction);

  glm::vec3 PointAt(float distance) const { return origin + direction * distance; }

  glm::vec3 origin;
  glm::vec3 direction;
};

constexpr float kUnlimitedDistance = std::numeric_limits<float>::infinity();

}  // namespace engine
