#pragma once
#include <optional>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/render/texture_ref.h"

namespace engine {

// One textured, coloured rectangle of the 2D layer, in pixels from the bottom left of the screen.
struct OverlayQuad {
  glm::vec4 rect{0, 0, 1, 1};     // x, y, width, height
  glm::vec4 uv_rect{0, 0, 1, 1};  // u0, v0, u1, v1; v0 is the texture's top
  glm::vec4 colour{1};            // straight alpha
  TextureRef texture{};
  std::optional<glm::ivec4> clip;  // x, y, width, height in pixels; drawing stops at its edge
};

// The 2D layer for UI, text and films, drawn over every camera in the order given.
struct Overlay {
  std::vector<OverlayQuad> quads;
  // A film frame: the screen goes black and the picture is fitted whole in the middle, under the quads.
  TextureRef full_screen{};
  float full_screen_aspect = 16.0f / 9.0f;  // width over height of the picture

  void Add(const OverlayQuad& quad) { quads.push_back(quad); }
  void Clear() {
    quads.clear();
    full_screen = {};
  }
};

}  // namespace engine
