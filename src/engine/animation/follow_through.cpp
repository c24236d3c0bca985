#include "engine/animation/follow_through.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

namespace engine {

void FollowThrough::Apply(const Rig& rig, MotionTracks& tracks, const std::vector<std::string>& also) {
  std::vector<std::string_view> followers{"earL", "earR", "tail", "tailTip"};
  followers.insert(followers.end(), also.begin(), also.end());
  const float omega = 2 * std::numbers::pi_v<float> * kFrequency;
  const float dt = tracks.TimeOf(1);
  const int n = tracks.Samples();
  for (std::string_view name : followers) {
    const int bone = rig.Find(name);
    if (bone < 0) continue;
    const int parent = rig.Bones()[size_t(bone)].parent;
    for (Channel axis : {Channel::TurnX, Channel::TurnY, Channel::TurnZ}) {
      // Where the parent points: the sum of its chain's turns about this axis, near enough for
      // the small turns of a character's body.
      std::vector<float> target(size_t(n), 0.f);
      for (int b = parent; b >= 0; b = rig.Bones()[size_t(b)].parent) {
        const std::vector<float>& track = tracks.Track(b, axis);
        for (int i = 0; i < n; ++i) target[size_t(i)] += track[size_t(i)];
      }
      std::vector<float>& own = tracks.Track(bone, axis);
      float angle = target[0], speed = 0;
      const int passes = tracks.Loop() ? 2 : 1;
      for (int pass = 0; pass < passes; ++pass) {
        for (int i = 0; i < n; ++i) {
          if (pass + 1 == passes) own[size_t(i)] += kGain * (angle - target[size_t(i)]);
          if (i + 1 == n) break;
          // Semi-implicit steps, small against the spring's period at the tracks' rate.
          const float pull = omega * omega * (target[size_t(i) + 1] - angle) - 2 * kDamping * omega * speed;
          speed += pull * dt;
          angle += speed * dt;
        }
      }
    }
  }
}

}  // namespace engine
