#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

struct MeshData;

// Keeps its object on a bone of a skinned character, so that a carried thing stays in the paw.
// Every late update, once the animators have posed the bones, the object is placed as a point
// of the character's mesh at `At` (its own model's coordinates, in the rest pose) would be if
// it were bound wholly to `Bone`, and turned by `Turn` from the model's axes with that bone.
// `Weight` (animatable as "BoneFollower.Weight") blends from the place that the object's own
// clips give it (0: left alone) to the bone's (1), so that a clip can hand a thing over into
// the paw. Only place and turn are carried, and the turn only with `FollowTurn` (a cup or a bowl
// that keeps its own turn stays upright whichever way the paw under it is bent); the object keeps
// its own size.
class BoneFollower : public Component {
 public:
  Ref<Object> Skin;   // the character: the object with the SkinnedMeshRenderer
  std::string Bone;   // a bone of its mesh, by name
  glm::vec3 At{0};    // metres, in the mesh's own space
  glm::vec3 Turn{0};  // Euler degrees, in the mesh's own space
  bool FollowTurn = true;
  float Weight = 1;

  template <class D>
  static void Describe(D& d) {
    d.Field("Skin", &BoneFollower::Skin);
    d.Field("Bone", &BoneFollower::Bone);
    d.Field("At", &BoneFollower::At);
    d.Field("Turn", &BoneFollower::Turn);
    d.Field("FollowTurn", &BoneFollower::FollowTurn);
    d.Field("Weight", &BoneFollower::Weight);
  }

  void OnLateUpdate() override;

 private:
  std::shared_ptr<const MeshData> looked_up_in_;
  std::string looked_up_name_;
  int bone_index_ = -1;
  bool warned_ = false;
};

}  // namespace engine
