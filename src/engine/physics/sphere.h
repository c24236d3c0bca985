#pragma once
#include <optional>

#include <glm/vec3.hpp>

#include "engine/physics/ray_hit.h"

namespace engine {

// A sphere in world space.
struct Sphere {
  glm::vec3 center{0};
  float radius = 0.5f;
};

// The first point where the ray enters the sphere within max_distance. A ray that starts inside
// does not hit it, as for boxes.
std::optional<RayHit> Raycast(const Ray& ray, const Sphere& sphere, float max_distance = kUnlimitedDistance);

}  // namespace engine
