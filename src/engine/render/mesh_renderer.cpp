/*
 * Resolves the renderer's mesh name through the shared library and adds one draw per collection to
 * the frame.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/mesh_library.h"
#include "engine/scene/transform.h"

namespace engine {

std::shared_ptr<const MeshData> MeshRenderer::Data() const {
  const std::string key = Mesh.empty() ? ":" + Primitive : Mesh;
  // The library is asked only when the name changes, so a null result is kept too. With both names
  // empty the key is ":", which drops any mesh held before.
  if (key != loaded_key_) {
    loaded_key_ = key;
    if (!Mesh.empty())
      data_ = MeshLibrary::File(Mesh);
    else if (!Primitive.empty())
      data_ = MeshLibrary::Primitive(Primitive);
    else
      data_.reset();
  }
  return data_;
}

void MeshRenderer::Collect(SceneFrame& out) const {
  std::shared_ptr<const MeshData> data = Data();
  if (!data) return;
  MeshDraw draw;
  draw.transform = GetTransform().LocalToWorld();
  draw.material = Material;
  draw.layer = GetObject().Layer();
  out.AddMesh(std::move(data), std::move(draw));
}

}  // namespace engine
