/*
 * Ties a skinned mesh to one object per bone and turns the poses of those objects into the
 * matrices it is drawn with. FindOrMakeBones fills bones_ and notes the mesh in boned_for_.
 * Palette stays empty unless that is still the mesh Data returns, so FindOrMakeBones must run
 * again after Mesh changes.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <fmt/format.h>
#include <glm/matrix.hpp>

#include "engine/core/log.h"
#include "engine/render/bone_palette.h"
#include "engine/render/mesh_library.h"
#include "engine/scene/transform.h"

namespace engine {

std::shared_ptr<const MeshData> SkinnedMeshRenderer::Data() const {
  // A failed load is remembered too: the same path is not tried again until Mesh changes.
  if (Mesh != loaded_path_) {
    loaded_path_ = Mesh;
    data_ = Mesh.empty() ? nullptr : MeshLibrary::File(Mesh);
    if (data_ && !data_->skinned) Log::Warning(fmt::format("mesh {} has no bones; drawn as it is", Mesh));
  }
  return data_;
}

bool SkinnedMeshRenderer::FindOrMakeBones() {
  const std::shared_ptr<const MeshData> data = Data();
  if (!data) return false;
  bool whole = boned_for_ == data && bones_.size() == data->bones.size();
  // One destroyed bone sends the whole list through the search again; bones still in place are
  // found by name and reused.
  for (const Ref<Object>& bone : bones_) whole = whole && bone;
  if (whole) return true;
  boned_for_ = data;
  bones_.assign(data->bones.size(), nullptr);
  for (size_t i = 0; i < data->bones.size(); ++i) {
    const MeshBone& bone = data->bones[i];
    // A parent must come before its children in the bone list, since its slot is read here; a
    // negative parent means this object.
    Object* parent = bone.parent < 0 ? &GetObject() : bones_[size_t(bone.parent)].Get();
    Object* found = nullptr;
    for (size_t c = 0; c < parent->ChildCount() && !found; ++c)
      if (parent->Child(c)->Name() == bone.name) found = parent->Child(c);
    if (!found) {
      found = Object::Create(bone.name, GetObject().GetScene());
      found->SetParent(parent, false);
      found->SetLayer(GetObject().Layer());
      const glm::mat4 rest = BonePalette::RestLocal(data->bones, i);
      found->GetTransform().SetLocalPosition(glm::vec3(rest[3]));
    }
    bones_[i] = found;
  }
  return true;
}

const std::vector<glm::mat4>& SkinnedMeshRenderer::Palette() const {
  const std::shared_ptr<const MeshData> data = Data();
  palette_.clear();
  if (!data || boned_for_ != data) return palette_;
  const glm::mat4 to_local = GetTransform().WorldToLocal();
  for (size_t i = 0; i < data->bones.size(); ++i) {
    const Object* bone = i < bones_.size() ? bones_[i].Get() : nullptr;
    // Taking out this object's own transform keeps it from counting twice, as Collect passes it
    // separately in draw.transform. A destroyed bone falls back to its rest matrix.
    const glm::mat4 posed = bone ? to_local * bone->GetTransform().LocalToWorld() : data->bones[i].rest;
    palette_.push_back(BonePalette::Entry(data->bones[i], posed));
  }
  return palette_;
}

void SkinnedMeshRenderer::Collect(SceneFrame& out) const {
  std::shared_ptr<const MeshData> data = Data();
  if (!data) return;
  MeshDraw draw;
  draw.transform = GetTransform().LocalToWorld();
  draw.material = Material;
  draw.layer = GetObject().Layer();
  draw.bones = Palette();
  out.AddMesh(std::move(data), std::move(draw));
}

}  // namespace engine
