#pragma once
#include <cstdint>
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/texture_ref.h"

namespace engine {

// A view into the world: left-handed, y up, looking along its own +z. Screen points are pixels
// from the bottom left of the target the camera draws into.
struct View {
  enum class Projection { kPerspective, kOrthographic };
  enum class Clear { kColourAndDepth, kDepth, kNothing };

  glm::vec3 position{0, 0, -10};
  glm::quat orientation{1, 0, 0, 0};
  Projection projection = Projection::kPerspective;
  float vertical_fov_degrees = 29;
  float ortho_height = 10;  // world units across the view's height
  float near_plane = 0.1f;
  float far_plane = 100;
  std::optional<glm::mat4> custom_projection;  // replaces the one above when set

  // Part of the target, as fractions: x, y (bottom left), width, height.
  glm::vec4 viewport{0, 0, 1, 1};
  int depth = 0;  // cameras draw in rising depth
  Clear clear = Clear::kColourAndDepth;
  glm::vec4 clear_colour{0.09f, 0.07f, 0.16f, 1};
  std::uint32_t layer_mask = ~0u;  // bit n draws things on layer n
  RenderTargetId target{};

  // Turns the camera at its position to look at a point.
  void LookAt(const glm::vec3& point, const glm::vec3& up = {0, 1, 0});
  glm::vec3 Forward() const;
  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix(float aspect) const;
  // The viewport in pixels of a target of this size: x, y, width, height.
  glm::ivec4 PixelViewport(glm::ivec2 target_size) const;
  // Pixels from the bottom left of the target; z is the depth 0 (near) to 1 (far).
  glm::vec3 WorldToScreen(const glm::vec3& world, glm::ivec2 target_size) const;
  // The world-space ray under a screen point: origin and unit direction.
  std::pair<glm::vec3, glm::vec3> ScreenRay(glm::vec2 pixel, glm::ivec2 target_size) const;
};

}  // namespace engine
