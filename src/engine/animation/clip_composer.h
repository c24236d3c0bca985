#pragma once
#include <yaml-cpp/yaml.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/pose_set.h"
#include "engine/animation/rig.h"

namespace engine {

// Clips written as poses and motions on a timeline over a rig, made into curves on its bones when
// they are read. Under everything lies the idle (breathe, blinks, glances) unless `idle: false`,
// and every clip starts from the rig's "stand" pose. Ears and tails follow late.
//
//   rig: biped
//   length: 2.4          # seconds; the timeline's end when left out
//   loop: false
//   seed: 3              # picks the idle's blink and glance times
//   followers: [{name: scarf, parent: chest}]   # bones the character adds that follow late
//   poses: {curled: {tail1: [40, 0, 0]}}        # the clip's own, over the rig and its followers
//   timeline:
//     - {at: 0, pose: arms_down}
//     - {at: 0.3, motion: nod, amount: 1.2}
//     - {at: 1.2, motion: point, side: R, duration: 1.4}
//     - {at: 2, pose: sit, blend: 0.6}      # seconds to ease into it
//   events:
//     - {time: 2.4, method: OnNodded}
//
// The root bone carries the whole character: a pose that moves or sizes it moves or shrinks all of
// it (`gone: {hips: {move: [0, 0.2, -0.9], scale: 0}}`), and a clip that does not loop holds its
// last frame. Motions take `duration`, `amount`, `side` (L or R), and for walk and sneak `step`
// (metres) and `pace` (steps a second). lie_down, sit_down and stand_up ease into the lie, sit and stand
// poses with a wind-up and a settle. Unknown motions, poses, bones and keys are errors with file and line.
struct ClipComposer {
  // True when the node is a composed clip (it names a rig).
  static bool IsComposed(const YAML::Node& node) { return node.IsMap() && node["rig"]; }
  // Reads the rig and its poses from the resources, then composes.
  static std::shared_ptr<AnimationClip> Read(const std::string& file, const YAML::Node& node,
                                             std::vector<SceneError>& errors);
  static std::shared_ptr<AnimationClip> Compose(const std::string& file, const YAML::Node& node,
                                                const Rig& rig, const PoseSet& poses,
                                                std::vector<SceneError>& errors);
};

}  // namespace engine
