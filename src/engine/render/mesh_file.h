#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/mesh_data.h"

namespace engine {

// The baked mesh file: a small versioned binary of a MeshData, little-endian, with a checksum so
// that a damaged or cut file is refused instead of drawn.
//   "LLMESH" u16 version, u8 skinned, u8 0, u32 vertex count, u32 index count, u32 part count,
//   vertices (position, normal, colour, baked 3 f32 each, uv 2 f32, material 4 f32,
//   bones 4 u8, weights 4 f32), u32 indices, parts (u32 first, u32 count, u8 shading, 3 u8 0),
//   u32 bone count, bones (u8 name length, name, i16 parent or -1, rest 16 f32 column by column),
//   u32 FNV-1a of everything before it. Version 1 files have no bone section.
struct MeshFile {
  static constexpr std::uint16_t kVersion = 2;

  static std::vector<std::uint8_t> Encode(const MeshData& mesh);
  // False with a reason when the bytes are not a whole, valid mesh of a known version.
  static bool Decode(const std::vector<std::uint8_t>& bytes, MeshData& mesh, std::string& error);

  static bool Save(const MeshData& mesh, const std::string& path);
  // Logs the reason on failure.
  static bool Load(const std::string& path, MeshData& mesh);
};

}  // namespace engine
