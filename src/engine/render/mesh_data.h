#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// How a run of triangles is lit: matte things once per vertex (cheap), characters and gloss per pixel.
enum class Shading : std::uint8_t { kMatte = 0, kPerPixel = 1 };

// One corner of the lit look. Colours are in display terms (0..1); the light works on their squares.
struct MeshVertex {
  glm::vec3 position{0};
  glm::vec3 normal{0, 1, 0};
  glm::vec3 colour{1};
  // Baked light, 0..1: ambient occlusion, share of the key light that arrives, share of the lamp's.
  glm::vec3 baked{1};
  glm::vec2 uv{0};
  // gloss, felt (soft fuzzy rim), emission, alpha; each 0..1.
  glm::vec4 material{0, 0, 0, 1};
  // Up to four bones with weights summing to 1; used only by skinned meshes.
  std::array<std::uint8_t, 4> bones{0, 0, 0, 0};
  glm::vec4 weights{1, 0, 0, 0};
};

// A run of triangles drawn with one kind of shading.
struct MeshPart {
  std::uint32_t first_index = 0;
  std::uint32_t index_count = 0;
  Shading shading = Shading::kMatte;
};

// A bone of a skinned mesh as it stood when the vertices were weighted to it.
struct MeshBone {
  std::string name;
  int parent = -1;    // index of an earlier bone; -1 for a root
  glm::mat4 rest{1};  // bone space to mesh space in the rest pose
};

// A mesh on the CPU, as the asset baker writes it and the renderer uploads it.
struct MeshData {
  static constexpr int kMaxBones = 64;

  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;  // triangles, counter-clockwise seen from outside
  std::vector<MeshPart> parts;         // empty means one matte part of every index
  bool skinned = false;
  std::vector<MeshBone> bones;  // skinned meshes: vertex bone indices point here, parents first

  size_t TriangleCount() const { return indices.size() / 3; }
  // Adds another mesh moved by a transform: static batching of fixed furniture into one draw.
  void Append(const MeshData& other, const glm::mat4& transform = glm::mat4(1));
  // Bounding sphere in the mesh's own space (centre, radius).
  glm::vec4 Bounds() const;
};

}  // namespace engine
