#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/ref.h"
#include "engine/render/material_field.h"
#include "engine/render/scene_frame.h"
#include "engine/scene/component.h"

namespace engine {

// Draws a baked skinned mesh posed by its bones, which are child objects named and nested as the
// mesh's bone list (hips/spine/chest/head...), made at their rest places when the scene has not
// got them. Animation clips move them by path like any object; each frame the bone palette is
// taken from where they stand relative to this object.
class SkinnedMeshRenderer : public Component, public Drawable {
 public:
  std::string Mesh;  // resource path of a baked skinned mesh file
  engine::Material Material;

  template <class D>
  static void Describe(D& d) {
    d.Field("Mesh", &SkinnedMeshRenderer::Mesh);
    d.Field("Material", &SkinnedMeshRenderer::Material);
  }

  void OnCreate() override { FindOrMakeBones(); }
  void OnStart() override { FindOrMakeBones(); }

  // The mesh named now, loaded on first use; null when it cannot be had.
  std::shared_ptr<const MeshData> Data() const;
  // Finds each bone's object below this one, making the missing ones at rest; false without a mesh.
  bool FindOrMakeBones();
  // The bone objects in the mesh's bone order; a slot is empty when its object was destroyed.
  const std::vector<Ref<Object>>& Bones() const { return bones_; }
  // Rest-pose vertices to posed ones in this object's space, from the bones as they stand now.
  const std::vector<glm::mat4>& Palette() const;
  void Collect(SceneFrame& out) const override;

 private:
  mutable std::string loaded_path_;
  mutable std::shared_ptr<const MeshData> data_;
  std::shared_ptr<const MeshData> boned_for_;
  std::vector<Ref<Object>> bones_;
  mutable std::vector<glm::mat4> palette_;
};

}  // namespace engine
