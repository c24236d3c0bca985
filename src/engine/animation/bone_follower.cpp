/*
 * Carries an object with one bone of a skinned mesh. Each late update finds the bone by name,
 * reusing the last index while mesh data and name stay the same, then moves the rest-space point
 * and turn by the bone's current pose. The result is blended with the transform's present values
 * by weight before being written back.
 */
#include "engine/animation/bone_follower.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "engine/core/log.h"
#include "engine/core/rotation.h"
#include "engine/render/mesh_data.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/transform.h"

namespace engine {

void BoneFollower::OnLateUpdate() {
  if (Weight <= 0 || !Skin) return;
  SkinnedMeshRenderer* skin = Skin->GetComponent<SkinnedMeshRenderer>();
  if (!skin || !skin->FindOrMakeBones()) return;
  const std::shared_ptr<const MeshData> data = skin->Data();
  // Changing either the mesh data or the name forces a new search. A failed search is remembered
  // too, as -1, so a missing bone costs no search per frame; warned_ is not cleared here, so one
  // component warns at most once.
  if (data != looked_up_in_ || Bone != looked_up_name_) {
    looked_up_in_ = data;
    looked_up_name_ = Bone;
    const auto found = std::find_if(data->bones.begin(), data->bones.end(),
                                    [this](const MeshBone& b) { return b.name == Bone; });
    bone_index_ = found == data->bones.end() ? -1 : int(found - data->bones.begin());
    if (bone_index_ < 0 && !warned_) {
      warned_ = true;
      Log::Warning(
          fmt::format("{} follows no bone: {} has no bone {}", GetObject().Name(), skin->Mesh, Bone));
    }
  }
  if (bone_index_ < 0) return;
  const Object* bone = skin->Bones()[size_t(bone_index_)].Get();
  if (!bone) return;

  // From the mesh's rest space into the bone's own, then on with the bone as it is posed now.
  const glm::mat4 carry =
      bone->GetTransform().LocalToWorld() * glm::inverse(data->bones[size_t(bone_index_)].rest);
  glm::vec3 position = glm::vec3(carry * glm::vec4(At, 1));
  // Normalising the columns strips the bone's scale, since quat_cast expects pure rotation axes.
  // Turn is applied first, in mesh space, then the bone's rotation.
  const glm::mat3 axes(glm::normalize(glm::vec3(carry[0])), glm::normalize(glm::vec3(carry[1])),
                       glm::normalize(glm::vec3(carry[2])));
  glm::quat rotation = glm::normalize(glm::quat_cast(axes) * EulerToQuat(Turn));

  Transform& transform = GetTransform();
  if (Weight < 1) {
    position = glm::mix(transform.Position(), position, Weight);
    rotation = glm::slerp(transform.Rotation(), rotation, Weight);
  }
  transform.SetPosition(position);
  if (FollowTurn) transform.SetRotation(rotation);
}

}  // namespace engine
