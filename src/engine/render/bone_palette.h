#pragma once
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/mesh_data.h"

namespace engine {

// Bone palettes of skinned meshes: the matrices that carry rest-pose vertices to posed ones, as the
// renderer takes them per draw, and the same skinning on the CPU for checks and picking.
struct BonePalette {
  // A bone's rest transform relative to its parent (to the mesh for a root).
  static glm::mat4 RestLocal(const std::vector<MeshBone>& bones, size_t bone);
  // From each bone's pose relative to its parent, parents first as in the mesh.
  static std::vector<glm::mat4> FromLocalPoses(const std::vector<MeshBone>& bones,
                                               std::span<const glm::mat4> local_poses);
  // From each bone's posed transform in mesh space.
  static glm::mat4 Entry(const MeshBone& bone, const glm::mat4& posed) {
    return posed * glm::inverse(bone.rest);
  }
  // Where a vertex lands under a palette; bones past the palette stay at rest.
  static glm::vec3 Skin(const MeshVertex& vertex, std::span<const glm::mat4> palette);
};

}  // namespace engine
