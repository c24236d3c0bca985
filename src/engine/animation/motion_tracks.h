#pragma once
#include <array>
#include <functional>
#include <vector>

namespace engine {

// A bone's seven animated numbers: its turn about x, y, z (degrees), its move along x, y, z
// (metres from its rest place) and its size (a share added to its own, so 0 keeps it and -1
// shrinks it to nothing, and with it everything it carries).
enum class Channel { TurnX, TurnY, TurnZ, MoveX, MoveY, MoveZ, Scale };
inline constexpr int kChannelCount = 7;

// Every bone's channels sampled evenly over a clip's length, where poses and motions are laid and
// summed before they become curves. In a looping clip what runs past the end comes round again.
class MotionTracks {
 public:
  static constexpr float kRate = 30;  // samples per second

  MotionTracks(int bones, float length, bool loop);

  int Samples() const { return samples_; }
  float TimeOf(int sample) const { return float(sample) * step_; }
  float Length() const { return length_; }
  bool Loop() const { return loop_; }
  int Bones() const { return int(values_.size()); }

  std::vector<float>& Track(int bone, Channel channel) { return values_[size_t(bone)][size_t(channel)]; }
  const std::vector<float>& Track(int bone, Channel channel) const {
    return values_[size_t(bone)][size_t(channel)];
  }
  // Adds an offset given as a function of the clip's time, which is 0 outside the offset's span.
  void Add(int bone, Channel channel, const std::function<float(float)>& offset);
  // The track's value at a time between samples.
  float Sample(int bone, Channel channel, float time) const;
  // True when some sample of the track is not 0.
  bool Moves(int bone, Channel channel) const;

 private:
  float length_;
  bool loop_;
  int samples_;
  float step_;
  std::vector<std::array<std::vector<float>, kChannelCount>> values_;
};

}  // namespace engine
