#pragma once
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/texture_ref.h"

namespace engine {

// How a sprite meets what is behind it. Colours are straight alpha; each mode weighs by alpha.
enum class Blend : std::uint8_t {
  kAlpha,     // covers
  kAdditive,  // adds light
  kScreen,    // lightens softly, never past white: glows
  kDarken,    // multiplies by one minus its colour: blob shadows (a violet colour leaves violet)
};

// A textured quad in the world, drawn after the meshes, in order, depth-tested but not written.
struct Sprite {
  enum class Facing : std::uint8_t {
    kCamera,    // turns to face the camera, size along its right and up
    kOriented,  // spans the axes given
    kFullView,  // covers the whole view, ignoring position (darkness, fades)
  };

  glm::vec3 position{0};
  Facing facing = Facing::kCamera;
  glm::vec2 size{1};             // full width and height, for kCamera
  float rotation = 0;            // radians about the view direction, for kCamera
  glm::vec3 axis_u{0.5f, 0, 0};  // half extents, for kOriented
  glm::vec3 axis_v{0, 0, 0.5f};
  glm::vec4 colour{1};
  glm::vec4 uv_rect{0, 0, 1, 1};  // u0, v0, u1, v1; v0 is the texture's top
  TextureRef texture{};
  Blend blend = Blend::kAlpha;
  bool depth_test = true;
  int layer = 0;
};

// A world-space segment drawn as a flat band facing the camera.
struct Line {
  glm::vec3 from{0};
  glm::vec3 to{0};
  float width = 0.02f;  // metres
  glm::vec4 colour{1};
  Blend blend = Blend::kAlpha;
  int layer = 0;
};

}  // namespace engine
