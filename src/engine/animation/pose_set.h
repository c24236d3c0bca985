#pragma once
#include <yaml-cpp/yaml.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/rig.h"
#include "engine/scene/scene_error.h"

namespace engine {

// A rig's named poses: each sets some bones to a turn (degrees x y z) and a move (metres from the
// rest place), and may size a bone (1 as modelled); the bones it does not name keep what they had,
// a bone named without a scale keeps its size, and one given only a scale keeps its turn and place.
// "rest" is always there and sets every bone back.
//
//   poses:
//     arms_down: {armR: [0, 0, -62], forearmR: [0, 0, -30]}
//     mouth_open: {mouth: {move: [0, 0, -0.03]}}
//     gone: {hips: {scale: 0}}
class PoseSet {
 public:
  struct BonePose {
    int bone = 0;
    glm::vec3 turn{0};
    glm::vec3 move{0};
    std::optional<float> scale;  // none keeps the size the bone had
    bool size_only = false;      // only a scale was given: the turn and place stay as they were
  };
  struct Pose {
    std::string name;
    std::vector<BonePose> bones;
    bool all = false;  // sets every bone, the ones not listed to rest
  };

  // The resource of a rig's poses: "animation/biped/poses.yaml".
  static std::string ResourceOf(std::string_view rig);

  // Null with errors (file, line, reason) on an unknown bone or a malformed value.
  static std::shared_ptr<const PoseSet> Read(const std::string& file, const YAML::Node& node, const Rig& rig,
                                             std::vector<SceneError>& errors);
  static std::shared_ptr<const PoseSet> Load(const Rig& rig, std::vector<SceneError>& errors);
  // Load reads the poses of a rig that Rig::Load keeps once, and keeps them until this.
  static void ForgetLoaded();

  const Pose* Find(std::string_view name) const;
  const std::vector<Pose>& Poses() const { return poses_; }

 private:
  static std::shared_ptr<const PoseSet> ReadPoses(const Rig& rig, std::vector<SceneError>& errors);
  std::vector<Pose> poses_;
};

}  // namespace engine
