/*
 * Finds the nearer root of the ray and sphere equation, in the short form that holds for a unit
 * direction.
 */
#include "engine/physics/sphere.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

std::optional<RayHit> Raycast(const Ray& ray, const Sphere& sphere, float max_distance) {
  glm::vec3 to_origin = ray.origin - sphere.center;
  float c = glm::dot(to_origin, to_origin) - sphere.radius * sphere.radius;
  if (c < 0) return std::nullopt;  // starts inside
  float b = glm::dot(to_origin, ray.direction);
  if (b > 0) return std::nullopt;  // outside and pointing away
  float discriminant = b * b - c;
  if (discriminant < 0) return std::nullopt;
  // From 5 away, aimed at the centre of radius 1, b is -5 and c is 24, giving distance 4. Rounding
  // below zero is clamped.
  float distance = std::max(0.0f, -b - std::sqrt(discriminant));
  if (distance > max_distance) return std::nullopt;

  RayHit hit;
  hit.distance = distance;
  hit.point = ray.PointAt(distance);
  hit.normal = glm::normalize(hit.point - sphere.center);
  return hit;
}

}  // namespace engine
