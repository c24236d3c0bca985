#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ray.h"

namespace engine {

// Where a ray meets a collider. Triangle fields are set only by mesh casts.
struct RayHit {
  glm::vec3 point{0};
  glm::vec3 normal{0};  // unit, facing the ray
  float distance = 0;   // along the ray from its origin
  int triangle = -1;    // index of the triangle in the mesh, -1 for other shapes
  // Weights of the triangle's second and third corners at the point; the first corner's weight
  // is 1 - u - v.
  glm::vec2 barycentric{0};
  glm::vec2 texture_coord{0};  // the mesh's interpolated texture coordinate, when it has them
};

// Orders hits nearest first; equal distances keep their order.
void SortByDistance(std::vector<RayHit>& hits);

}  // namespace engine
