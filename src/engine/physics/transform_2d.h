#pragma once
#include <glm/vec2.hpp>

namespace engine {

// Places a 2D shape in the plane: scaled first, then turned counter-clockwise by degrees, then moved.
struct Transform2D {
  glm::vec2 position{0};
  float rotation_degrees = 0;
  glm::vec2 scale{1};

  glm::vec2 ToWorld(const glm::vec2& local) const;
  // The inverse of ToWorld; a zero scale on an axis maps everything to 0 on it.
  glm::vec2 ToLocal(const glm::vec2& world) const;
};

}  // namespace engine
