#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/mesh_data.h"

namespace engine {

// The baked mesh file: a small versioned binary of a MeshData, little-endian, with a checksum so
// that a damaged or cut file is refused instead of drawn:
//   "LLMESH" u16 version, u8 flags (1 skinned, 2 has UVs, 4 16-bit indices), u8 0,
//   u32 vertex count, u32 index count, u32 part count, the positions' box (low corner, size: 3 f32
//   each), then each attribute in a run of its own: positions (3 runs of u16 steps across the box),
//   normals (3 runs of i16, -1..1), colour and baked light (3 runs of u8 each), material (4 runs of
//   u8), UVs (2 f32 a vertex, when flagged), skinned: bones (4 u8 a vertex) and weights (4 u16 a
//   vertex, 0..1); u16 or u32 indices, parts (u32 first, u32 count, u8 shading, 3 u8 0), u32 bone
//   count, bones (u8 name length, name, i16 parent or -1, rest 16 f32 column by column), u32 FNV-1a
//   of everything before it. Colours, light and material keep the 8 bits the GPU draws with.
// Files of an earlier version are refused; the baker makes them anew.
struct MeshFile {
  static constexpr std::uint16_t kVersion = 3;

  static std::vector<std::uint8_t> Encode(const MeshData& mesh);
  // False with a reason when the bytes are not a whole, valid mesh of a known version.
  static bool Decode(const std::vector<std::uint8_t>& bytes, MeshData& mesh, std::string& error);

  static bool Save(const MeshData& mesh, const std::string& path);
  // Logs the reason on failure.
  static bool Load(const std::string& path, MeshData& mesh);
};

}  // namespace engine
