/*
 * Maps points between a shape's space and the plane.
 */
#include "engine/physics/transform_2d.h"

#include <cmath>

#include <glm/trigonometric.hpp>

namespace engine {

glm::vec2 Transform2D::ToWorld(const glm::vec2& local) const {
  float angle = glm::radians(rotation_degrees);
  float c = std::cos(angle);
  float s = std::sin(angle);
  glm::vec2 scaled = local * scale;
  // With position (1, 0), 90 degrees and scale 2, local (1, 0) goes to (2, 0), then (0, 2), then
  // (1, 2).
  return position + glm::vec2(c * scaled.x - s * scaled.y, s * scaled.x + c * scaled.y);
}

glm::vec2 Transform2D::ToLocal(const glm::vec2& world) const {
  float angle = glm::radians(rotation_degrees);
  float c = std::cos(angle);
  float s = std::sin(angle);
  glm::vec2 d = world - position;
  // The steps of ToWorld are undone in reverse, so the turn back must come before dividing by
  // scale.
  glm::vec2 turned(c * d.x + s * d.y, -s * d.x + c * d.y);
  return {scale.x != 0 ? turned.x / scale.x : 0.0f, scale.y != 0 ? turned.y / scale.y : 0.0f};
}

}  // namespace engine
