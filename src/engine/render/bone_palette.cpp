/*
 * Turns bone poses into skinning matrices by chaining each local pose onto its parent's, and
 * blends vertices with the result.
 */
#include "engine/render/bone_palette.h"

#include <glm/matrix.hpp>

namespace engine {

glm::mat4 BonePalette::RestLocal(const std::vector<MeshBone>& bones, size_t bone) {
  const MeshBone& b = bones[bone];
  if (b.parent < 0) return b.rest;
  // Undoes the parent's rest, so that parent rest * result gives back this bone's rest.
  return glm::inverse(bones[size_t(b.parent)].rest) * b.rest;
}

std::vector<glm::mat4> BonePalette::FromLocalPoses(const std::vector<MeshBone>& bones,
                                                   std::span<const glm::mat4> local_poses) {
  std::vector<glm::mat4> posed(bones.size());
  std::vector<glm::mat4> palette(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    const glm::mat4 local = i < local_poses.size() ? local_poses[i] : RestLocal(bones, i);
    // Reads the parent's finished entry, so a bone listed before its parent would get a wrong
    // pose.
    posed[i] = bones[i].parent < 0 ? local : posed[size_t(bones[i].parent)] * local;
    palette[i] = Entry(bones[i], posed[i]);
  }
  return palette;
}

glm::vec3 BonePalette::Skin(const MeshVertex& vertex, std::span<const glm::mat4> palette) {
  glm::vec4 out(0);
  float total = 0;
  for (int k = 0; k < 4; ++k) {
    const float w = vertex.weights[k];
    if (w <= 0) continue;
    const size_t bone = vertex.bones[size_t(k)];
    const glm::mat4 m = bone < palette.size() ? palette[bone] : glm::mat4(1);
    out += w * (m * glm::vec4(vertex.position, 1));
    total += w;
  }
  // Dividing by the sum lets weights such as 0.5 and 0.25 act as 2/3 and 1/3; a vertex with no
  // weight stays put.
  return total > 0 ? glm::vec3(out) / total : vertex.position;
}

}  // namespace engine
