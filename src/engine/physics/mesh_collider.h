#pragma once
#include <memory>
#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/triangle_mesh.h"

namespace engine {

struct MeshData;

// A triangle mesh that rays meet on its outside faces; hits carry the mesh's texture coordinate,
// so that a finger can rub one spot of a picture. The mesh is a baked mesh resource, or the
// mesh of the object's MeshRenderer when no path is given. The ray structure is built on first
// use and again only when the mesh changes.
class MeshCollider : public Collider {
 public:
  std::string Mesh;  // resource path of a baked mesh file

  template <class D>
  static void Describe(D& d) {
    d.Field("Mesh", &MeshCollider::Mesh);
  }

  std::optional<RayHit> Raycast(const Ray& ray, float max_distance) const override;

 private:
  std::shared_ptr<const MeshData> Source() const;

  mutable std::shared_ptr<const MeshData> built_from_;
  mutable std::unique_ptr<TriangleMesh> triangles_;
};

}  // namespace engine
