#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/look.h"
#include "engine/render/material.h"
#include "engine/render/overlay.h"
#include "engine/render/sprite.h"
#include "engine/render/view.h"

namespace engine {

// A mesh uploaded to the renderer.
struct MeshId {
  std::uint32_t value = 0;  // 0 is none
  bool operator==(const MeshId&) const = default;
};

// One mesh placed in the world for this frame.
struct MeshDraw {
  MeshId mesh;
  glm::mat4 transform{1};
  Material material;
  int layer = 0;
  // Skinned meshes only: bone matrices from bind pose to world-relative-to-transform, at most 64.
  std::span<const glm::mat4> bones;
};

// Everything the renderer needs for one frame, filled afresh each frame by the scene.
struct Frame {
  Look look;
  std::vector<View> views;
  std::vector<MeshDraw> meshes;
  std::vector<Sprite> sprites;
  std::vector<Line> lines;
  Overlay overlay;
};

}  // namespace engine
