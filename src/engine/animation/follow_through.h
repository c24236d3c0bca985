#pragma once
#include <string>
#include <vector>

#include "engine/animation/motion_tracks.h"
#include "engine/animation/rig.h"

namespace engine {

// Ears and tails that follow late: each such bone's turn trails its parent's, as a damped spring
// pulled toward where the parent points, so it swings after a move and settles. Looping clips are
// run round twice so that the end meets the start.
struct FollowThrough {
  static constexpr float kFrequency = 1.7f;  // hertz of the spring
  static constexpr float kDamping = 0.3f;    // of critical
  static constexpr float kGain = 0.9f;       // share of the parent's turn that the bone keeps behind

  // Bones that follow: earL, earR, tail and tailTip when the rig has them, and the others named.
  static void Apply(const Rig& rig, MotionTracks& tracks, const std::vector<std::string>& also = {});
};

}  // namespace engine
