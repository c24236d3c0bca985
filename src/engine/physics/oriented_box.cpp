/*
 * Tests world-space boxes against rays and against each other. The ray test moves the ray into the
 * box's own space, where the faces line up with the axes, and turns the resulting normal back. The
 * overlap test looks for an axis on which the two boxes' projections leave a gap.
 */
#include "engine/physics/oriented_box.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

glm::vec3 OrientedBox::Axis(int index) const {
  glm::vec3 axis(0);
  axis[index] = 1;
  return rotation * axis;
}

std::optional<RayHit> Raycast(const Ray& ray, const OrientedBox& box, float max_distance) {
  // For a unit quaternion the conjugate is the inverse. Rotation keeps lengths, so distances found
  // in local space also hold in the world.
  glm::quat to_local = glm::conjugate(box.rotation);
  glm::vec3 origin = to_local * (ray.origin - box.center);
  glm::vec3 direction = to_local * ray.direction;

  // The ray is inside the box where its spans between the three pairs of faces overlap: t_near is
  // the latest entry and t_far the earliest exit.
  float t_near = -kUnlimitedDistance;
  float t_far = kUnlimitedDistance;
  int near_axis = -1;
  for (int i = 0; i < 3; ++i) {
    float h = box.half_extents[i];
    // A ray parallel to these faces never crosses them, so it either misses or is unrestricted on
    // this axis; dividing would fail.
    if (direction[i] == 0) {
      if (origin[i] < -h || origin[i] > h) return std::nullopt;
      continue;
    }
    float t0 = (-h - origin[i]) / direction[i];
    float t1 = (h - origin[i]) / direction[i];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > t_near) {
      t_near = t0;
      near_axis = i;
    }
    t_far = std::min(t_far, t1);
    if (t_near > t_far) return std::nullopt;
  }
  // With half extent 1, an origin at x = -5 heading along +x gives t_near 4 and t_far 6, a hit at
  // 4. From the centre t_near is -1, which is rejected, as is a box behind the ray. near_axis
  // stays -1 only if no axis set an entry.
  if (near_axis < 0 || t_near < 0 || t_near > max_distance) return std::nullopt;

  glm::vec3 local_normal(0);
  local_normal[near_axis] = direction[near_axis] > 0 ? -1.0f : 1.0f;
  RayHit hit;
  hit.distance = t_near;
  hit.point = ray.PointAt(t_near);
  hit.normal = box.rotation * local_normal;
  return hit;
}

bool Overlaps(const OrientedBox& a, const OrientedBox& b) {
  // Cross products of nearly parallel edges are skipped: the face axes already cover that case.
  constexpr float kParallelAxis = 1e-6f;
  // Lets boxes that only touch count as overlapping despite rounding.
  constexpr float kTouchSlack = 1e-5f;

  glm::vec3 axes_a[3] = {a.Axis(0), a.Axis(1), a.Axis(2)};
  glm::vec3 axes_b[3] = {b.Axis(0), b.Axis(1), b.Axis(2)};
  glm::vec3 offset = b.center - a.center;

  // The axis must have unit length, or the slack would not be in world units.
  auto separated_on = [&](const glm::vec3& axis) {
    float radius_a = 0;
    float radius_b = 0;
    for (int i = 0; i < 3; ++i) {
      radius_a += a.half_extents[i] * std::abs(glm::dot(axes_a[i], axis));
      radius_b += b.half_extents[i] * std::abs(glm::dot(axes_b[i], axis));
    }
    float slack = kTouchSlack * std::max(1.0f, radius_a + radius_b);
    return std::abs(glm::dot(offset, axis)) > radius_a + radius_b + slack;
  };

  for (const glm::vec3& axis : axes_a) {
    if (separated_on(axis)) return false;
  }
  for (const glm::vec3& axis : axes_b) {
    if (separated_on(axis)) return false;
  }
  for (const glm::vec3& edge_a : axes_a) {
    for (const glm::vec3& edge_b : axes_b) {
      glm::vec3 axis = glm::cross(edge_a, edge_b);
      float length = glm::length(axis);
      if (length < kParallelAxis) continue;
      // One separating axis proves the boxes apart, so the search can stop.
      if (separated_on(axis / length)) return false;
    }
  }
  return true;
}

}  // namespace engine
