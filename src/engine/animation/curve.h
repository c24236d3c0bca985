#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// How a curve carries on before its first key and after its last.
enum class WrapMode { Clamp, Loop, PingPong };

// One key of a curve: its value at a time, and the slopes (value per second) with which the curve
// arrives at it and leaves it. A constant key holds its value until the next key, for on/off values.
struct Keyframe {
  float time = 0;
  float value = 0;
  float in_tangent = 0;
  float out_tangent = 0;
  bool constant = false;
};

// A value over time through keyframes, with cubic Hermite segments between keys.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in any order; they are kept sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Adds a key, replacing one at the same time; returns its index.
  int AddKey(const Keyframe& key);
  const std::vector<Keyframe>& Keys() const { return keys_; }

  // Gives every key smooth tangents: the slope between its neighbours, flat at a peak or a dip, and
  // limited so that no segment overshoots between keys that rise (or fall) in a row. End keys take
  // the slope of their one segment.
  void SmoothTangents();

  void SetWrapModes(WrapMode before, WrapMode after);

  // The value at a time in seconds; 0 for a curve without keys.
  float Evaluate(float time) const;
  // The same value, with `segment` remembering where the last time fell between the keys, so that
  // a player asking at times close together does not search the keys each time.
  float Evaluate(float time, size_t& segment) const;

 private:
  float WrapTime(float time) const;
  // The value at a time within the keys, `next` being the first key after it.
  float Between(float time, size_t next) const;

  std::vector<Keyframe> keys_;
  WrapMode before_ = WrapMode::Clamp;
  WrapMode after_ = WrapMode::Clamp;
};

}  // namespace engine
