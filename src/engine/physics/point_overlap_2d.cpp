/*
 * Decides whether a point lies on a box, disc or outline. Boxes and outlines bring the point into
 * the shape's space, while the disc takes its centre out to the world because its radius follows
 * one scale only.
 */
#include "engine/physics/point_overlap_2d.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {
namespace {

// Edge tolerance in the shape's own units.
constexpr float kEdge = 1e-5f;

bool OnSegment(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b) {
  glm::vec2 ab = b - a;
  float length2 = glm::dot(ab, ab);
  // Clamping keeps the nearest point between the ends. A zero-length edge, as from a repeated
  // corner, is treated as the single point a.
  float t = length2 > 0 ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  return glm::distance(p, a + ab * t) <= kEdge;
}

}  // namespace

bool Contains(const Box2D& box, const Transform2D& transform, const glm::vec2& point) {
  glm::vec2 local = transform.ToLocal(point) - box.offset;
  glm::vec2 half = box.size * 0.5f;
  return std::abs(local.x) <= half.x + kEdge && std::abs(local.y) <= half.y + kEdge;
}

bool Contains(const Circle2D& circle, const Transform2D& transform, const glm::vec2& point) {
  glm::vec2 center = transform.ToWorld(circle.offset);
  // Scale (2, -3) turns radius 0.5 into 1.5.
  float radius = circle.radius * std::max(std::abs(transform.scale.x), std::abs(transform.scale.y));
  return glm::distance(center, point) <= radius + kEdge;
}

bool Contains(const Polygon2D& polygon, const Transform2D& transform, const glm::vec2& point) {
  const std::vector<glm::vec2>& p = polygon.points;
  if (p.size() < 3) return false;
  glm::vec2 local = transform.ToLocal(point);
  bool inside = false;
  // j trails i by one and starts at the last point, which closes the outline.
  for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
    if (OnSegment(local, p[j], p[i])) return true;
    // Counts crossings of a ray towards +x; each edge owns its lower end only.
    if ((p[i].y > local.y) != (p[j].y > local.y)) {
      // The y values differ here, so the division is sound. For the edge (0, 0) to (4, 4) and the
      // point (1, 2), x is 2 and the crossing counts.
      float x = p[j].x + (local.y - p[j].y) * (p[i].x - p[j].x) / (p[i].y - p[j].y);
      if (local.x < x) inside = !inside;
    }
  }
  return inside;
}

}  // namespace engine
