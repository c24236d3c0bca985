/*
 * Lets rays meet a mesh by converting its vertices and indices into a ray structure and querying
 * that with the object's current matrix. The structure is cached beside the mesh data it came
 * from, so moving the object costs no rebuild.
 */
#include "engine/physics/mesh_collider.h"

#include <vector>

#include "engine/render/mesh_data.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

std::unique_ptr<TriangleMesh> BuildTriangles(const MeshData& data) {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec2> texture_coords;
  positions.reserve(data.vertices.size());
  texture_coords.reserve(data.vertices.size());
  for (const MeshVertex& v : data.vertices) {
    positions.push_back(v.position);
    texture_coords.push_back(v.uv);
  }
  // Drawn meshes wind their outsides the other way round from the ray mesh's front faces.
  std::vector<std::uint32_t> indices;
  indices.reserve(data.indices.size());
  // Swapping the last two corners turns (0, 1, 2) into (0, 2, 1). Triangle order is kept, so a
  // hit's triangle index also fits the source mesh; one or two leftover indices are ignored.
  for (size_t i = 0; i + 2 < data.indices.size(); i += 3)
    indices.insert(indices.end(), {data.indices[i], data.indices[i + 2], data.indices[i + 1]});
  return std::make_unique<TriangleMesh>(std::move(positions), std::move(indices), std::move(texture_coords));
}

}  // namespace

std::shared_ptr<const MeshData> MeshCollider::Source() const {
  if (!Mesh.empty()) return MeshLibrary::File(Mesh);
  if (const MeshRenderer* renderer = GetComponent<MeshRenderer>()) return renderer->Data();
  return nullptr;
}

std::optional<RayHit> MeshCollider::Raycast(const Ray& ray, float max_distance) const {
  std::shared_ptr<const MeshData> source = Source();
  if (!source) return std::nullopt;
  // Meshes are compared by address. Holding built_from_ keeps the old data alive, so a new mesh
  // cannot reuse its address and pass for the old one.
  if (source != built_from_) {
    triangles_ = BuildTriangles(*source);
    built_from_ = std::move(source);
  }
  return triangles_->Raycast(ray, GetTransform().LocalToWorld(), max_distance);
}

}  // namespace engine
