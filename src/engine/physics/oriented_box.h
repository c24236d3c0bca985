#pragma once
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/ray_hit.h"

namespace engine {

// A box in world space: a centre, half its size along each local axis, and a rotation.
struct OrientedBox {
  glm::vec3 center{0};
  glm::vec3 half_extents{0.5f};
  glm::quat rotation{1, 0, 0, 0};

  // The box's local x, y and z axes in world space.
  glm::vec3 Axis(int index) const;
};

// The first point where the ray enters the box within max_distance. A ray that starts inside the
// box does not hit it: colliders are met from outside, as a finger's ray meets a prop.
std::optional<RayHit> Raycast(const Ray& ray, const OrientedBox& box,
                              float max_distance = kUnlimitedDistance);

// True when the boxes overlap or touch, found by separating axes (the 3 face normals of each box
// and the 9 cross products of their edges).
bool Overlaps(const OrientedBox& a, const OrientedBox& b);

}  // namespace engine
