#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/gtc/type_precision.hpp>
#include <glm/vec2.hpp>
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
  float turn = 0;                  // degrees counter-clockwise about `pivot`
  glm::vec2 pivot{0};              // pixels
};

// One corner of the 2D layer's triangles, in pixels from the bottom left of the screen.
struct OverlayVertex {
  glm::vec2 position{0};
  glm::vec2 uv{0};          // v = 0 is the texture's top row
  glm::u8vec4 colour{255};  // straight alpha
};

// A stretch of the triangle list that samples one image and stops at one clip rectangle.
struct OverlayTriangleRun {
  std::uint32_t first_index = 0;
  std::uint32_t index_count = 0;
  const Image* texture = nullptr;  // null: plain white
  std::optional<glm::ivec4> clip;  // x, y, width, height in pixels
};

// Indexed triangles of the 2D layer, as immediate-mode controls draw them.
struct OverlayTriangles {
  std::vector<OverlayVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<OverlayTriangleRun> runs;

  bool Empty() const { return runs.empty(); }
  void Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
  }
};

// The 2D layer for UI, text and films, drawn over every camera in the order given.
struct Overlay {
  std::vector<OverlayQuad> quads;
  // Drawn above the quads; a film covers them.
  OverlayTriangles triangles;
  // A film frame: the picture covers the whole screen, its overflow cropped evenly, under the quads.
  TextureRef full_screen{};
  float full_screen_aspect = 16.0f / 9.0f;  // width over height of the picture

  void Add(const OverlayQuad& quad) { quads.push_back(quad); }
  void Clear() {
    quads.clear();
    triangles.Clear();
    full_screen = {};
  }
};

}  // namespace engine
