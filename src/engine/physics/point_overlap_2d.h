#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/physics/transform_2d.h"

namespace engine {

// Whether a point in the plane (a touch turned into world x and y) lies on a 2D collider. Each
// shape is given in its own space and placed by a Transform2D; points on an edge count as inside.

struct Box2D {
  glm::vec2 offset{0};
  glm::vec2 size{1};
};

// Scaled by the larger of the transform's two scales, so it stays round.
struct Circle2D {
  glm::vec2 offset{0};
  float radius = 0.5f;
};

// A closed outline in either winding; self-crossing outlines follow the even-odd rule.
struct Polygon2D {
  std::vector<glm::vec2> points;
};

bool Contains(const Box2D& box, const Transform2D& transform, const glm::vec2& point);
bool Contains(const Circle2D& circle, const Transform2D& transform, const glm::vec2& point);
bool Contains(const Polygon2D& polygon, const Transform2D& transform, const glm::vec2& point);

}  // namespace engine
