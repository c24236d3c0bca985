/*
 * Builds zeroed tracks at a fixed spacing, sums offset functions into them and reads them back by
 * linear interpolation.
 */
#include "engine/animation/motion_tracks.h"

#include <algorithm>
#include <cmath>

namespace engine {

// At least two samples, so the step never divides by zero and Sample has a pair to blend. The step
// stretches to end exactly on the length: 0.05 s gives 3 samples 0.025 s apart.
MotionTracks::MotionTracks(int bones, float length, bool loop)
    : length_(length),
      loop_(loop),
      samples_(std::max(2, int(std::lround(length * kRate)) + 1)),
      step_(length / float(samples_ - 1)),
      values_(size_t(bones)) {
  for (auto& bone : values_)
    for (auto& track : bone) track.assign(size_t(samples_), 0.f);
}

void MotionTracks::Add(int bone, Channel channel, const std::function<float(float)>& offset) {
  std::vector<float>& track = Track(bone, channel);
  for (int i = 0; i < samples_; ++i) {
    const float t = TimeOf(i);
    // Only one lap either way is folded in.
    float v = offset(t);
    // Whatever a looping clip's motions do past its end, or before its start, comes round.
    if (loop_) v += offset(t + length_) + offset(t - length_);
    track[size_t(i)] += v;
  }
}

float MotionTracks::Sample(int bone, Channel channel, float time) const {
  const std::vector<float>& track = Track(bone, channel);
  const float at = std::clamp(time / step_, 0.f, float(samples_ - 1));
  // At the last sample, say 30 of 31, this gives 29 with a fraction of 1, keeping i + 1 in range.
  const int i = std::min(int(at), samples_ - 2);
  const float f = at - float(i);
  return track[size_t(i)] * (1 - f) + track[size_t(i) + 1] * f;
}

bool MotionTracks::Moves(int bone, Channel channel) const {
  const std::vector<float>& track = Track(bone, channel);
  // Exact comparison works because untouched tracks stay at exactly 0.
  return std::any_of(track.begin(), track.end(), [](float v) { return v != 0.f; });
}

}  // namespace engine
