/*
 * Thins a mesh with meshoptimizer, then rebuilds its vertex arrays with just the vertices still in
 * use, numbered in the order the triangles first fetch them. Positions, normals and colours pass
 * through one remap table, so they stay parallel.
 */
#include "bake/simplify.h"

#include <meshoptimizer.h>

namespace bake {

void Simplify(SurfaceMesh& mesh, float tolerance) {
  // Without this, positions[0] would be read from a mesh that may have no vertices.
  if (mesh.indices.empty()) return;
  const float* positions = &mesh.positions[0].x;
  // The simplifier's error is relative to the mesh's extent.
  const float extent = meshopt_simplifyScale(positions, mesh.VertexCount(), sizeof(glm::vec3));
  std::vector<std::uint32_t> simplified(mesh.indices.size());
  float reached = 0;
  // The target of 0 indices leaves the error as the limit: 0.01 metres on an extent of 2 is passed
  // as 0.005.
  simplified.resize(meshopt_simplify(simplified.data(), mesh.indices.data(), mesh.indices.size(), positions,
                                     mesh.VertexCount(), sizeof(glm::vec3), 0, tolerance / extent,
                                     meshopt_SimplifyLockBorder, &reached));
  std::vector<std::uint32_t> remap(mesh.VertexCount());
  const std::size_t kept = meshopt_optimizeVertexFetchRemap(remap.data(), simplified.data(),
                                                            simplified.size(), mesh.VertexCount());
  SurfaceMesh out;
  out.positions.resize(kept);
  out.normals.resize(kept);
  out.colours.resize(kept);
  for (std::size_t i = 0; i < remap.size(); ++i) {
    // The remap marks a vertex that no triangle uses with ~0u.
    if (remap[i] == ~0u) continue;
    out.positions[remap[i]] = mesh.positions[i];
    out.normals[remap[i]] = mesh.normals[i];
    out.colours[remap[i]] = mesh.colours[i];
  }
  out.indices.resize(simplified.size());
  meshopt_remapIndexBuffer(out.indices.data(), simplified.data(), simplified.size(), remap.data());
  mesh = std::move(out);
}

}  // namespace bake
