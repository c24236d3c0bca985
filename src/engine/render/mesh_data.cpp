/*
 * Joins meshes into one vertex and index list, and measures a mesh's bounding sphere.
 */
#include "engine/render/mesh_data.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace engine {

void MeshData::Append(const MeshData& other, const glm::mat4& transform) {
  // Both offsets must be taken before anything is pushed: base shifts the added indices, first
  // shifts the added parts.
  const auto base = std::uint32_t(vertices.size());
  const auto first = std::uint32_t(indices.size());
  // The inverse transpose keeps normals at right angles to their surface under uneven scaling,
  // where the plain matrix would tilt them.
  const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  // A mirroring transform turns faces inside out; swapping two corners keeps them outward.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
  // An empty part list stands for one matte part over everything; that has to be written out
  // before a second part joins it.
  if (parts.empty() && !indices.empty()) parts.push_back({0, first, Shading::kMatte});
  for (MeshVertex v : other.vertices) {
    v.position = glm::vec3(transform * glm::vec4(v.position, 1));
    v.normal = glm::normalize(normal_matrix * v.normal);
    vertices.push_back(v);
  }
  for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    indices.push_back(base + other.indices[i]);
    indices.push_back(base + other.indices[i + (mirrored ? 2 : 1)]);
    indices.push_back(base + other.indices[i + (mirrored ? 1 : 2)]);
  }
  if (other.parts.empty()) {
    parts.push_back({first, std::uint32_t(other.indices.size()), Shading::kMatte});
  } else {
    for (MeshPart part : other.parts) {
      part.first_index += first;
      // Touching runs of like shading merge: a part of indices 0 to 29 grows when the next starts
      // at 30.
      if (!parts.empty() && parts.back().shading == part.shading &&
          parts.back().first_index + parts.back().index_count == part.first_index) {
        parts.back().index_count += part.index_count;
      } else {
        parts.push_back(part);
      }
    }
  }
  skinned = skinned || other.skinned;
}

glm::vec4 MeshData::Bounds() const {
  if (vertices.empty()) return glm::vec4(0);
  glm::vec3 low = vertices[0].position;
  glm::vec3 high = low;
  for (const MeshVertex& v : vertices) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
  }
  // The centre is that of the box, so the radius needs a second pass and the sphere may be larger
  // than the tightest one.
  const glm::vec3 centre = (low + high) * 0.5f;
  float radius = 0;
  for (const MeshVertex& v : vertices) radius = std::max(radius, glm::distance(centre, v.position));
  return glm::vec4(centre, radius);
}

}  // namespace engine
