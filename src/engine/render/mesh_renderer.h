#pragma once
#include <memory>
#include <string>

#include "engine/render/material_field.h"
#include "engine/render/scene_frame.h"
#include "engine/scene/component.h"

namespace engine {

// Draws a mesh with the object's world matrix and layer: a baked mesh file by resource path, or
// a built-in primitive by name ("sphere", "box", "plane", "cylinder") when no path is given. The
// material belongs to this renderer alone; code and animation change it at run time.
class MeshRenderer : public Component, public Drawable {
 public:
  std::string Mesh;       // resource path of a baked mesh file
  std::string Primitive;  // used when Mesh is empty
  engine::Material Material;

  template <class D>
  static void Describe(D& d) {
    d.Field("Mesh", &MeshRenderer::Mesh);
    d.Field("Primitive", &MeshRenderer::Primitive);
    d.Field("Material", &MeshRenderer::Material);
  }

  // The mesh named now, loaded on first use; null when it cannot be had.
  std::shared_ptr<const MeshData> Data() const;
  void Collect(SceneFrame& out) const override;

 private:
  mutable std::string loaded_key_;
  mutable std::shared_ptr<const MeshData> data_;
};

}  // namespace engine
