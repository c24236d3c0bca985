/*
 * Stores keys in time order and evaluates them as a cubic curve. An evaluation folds the time into
 * the keyed range by the wrap modes, finds the first key later than it, and interpolates between
 * that key and the one before. Both the searches and the interpolation rely on the sorted order
 * that construction and key insertion keep.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool Earlier(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// The slope of the straight line between two keys; 0 between keys at the same time.
float Secant(const Keyframe& a, const Keyframe& b) {
  float dt = b.time - a.time;
  return dt > 0 ? (b.value - a.value) / dt : 0.0f;
}

// A time folded into [0, length).
float Repeat(float time, float length) {
  float folded = std::fmod(time, length);
  return folded < 0 ? folded + length : folded;
}

}  // namespace

// The stable sort keeps keys of equal time in their given order, and the last of them wins at that
// time: with values 0 and 5 both at time 1, evaluating at 1 gives 5.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), Earlier);
}

// A key at exactly the same time is replaced, not doubled. The returned index holds until a later
// insertion before it shifts the keys.
int AnimationCurve::AddKey(const Keyframe& key) {
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key, Earlier);
  if (at != keys_.end() && at->time == key.time) {
    *at = key;
  } else {
    at = keys_.insert(at, key);
  }
  return static_cast<int>(at - keys_.begin());
}

void AnimationCurve::SmoothTangents() {
  // Limiting each slope to three times the gentler neighbouring secant keeps every rising (or
  // falling) run of keys free of overshoot.
  constexpr float kMonotoneLimit = 3;
  std::size_t count = keys_.size();
  if (count < 2) {
    for (Keyframe& key : keys_) key.in_tangent = key.out_tangent = 0;
    return;
  }
  std::vector<float> slopes(count);
  slopes[0] = Secant(keys_[0], keys_[1]);
  slopes[count - 1] = Secant(keys_[count - 2], keys_[count - 1]);
  for (std::size_t i = 1; i + 1 < count; ++i) {
    float left = Secant(keys_[i - 1], keys_[i]);
    float right = Secant(keys_[i], keys_[i + 1]);
    // Secants of opposite sign mark a peak or a dip, and a zero one marks a flat side; a level
    // tangent keeps the curve from swinging past the key.
    if (left * right <= 0) {
      slopes[i] = 0;
      continue;
    }
    float slope = Secant(keys_[i - 1], keys_[i + 1]);
    // For keys (0, 0), (1, 1), (2, 11) the middle secants are 1 and 10: the slope across both is
    // 5.5, cut to 3.
    float limit = kMonotoneLimit * std::min(std::abs(left), std::abs(right));
    slopes[i] = std::clamp(slope, -limit, limit);
  }
  for (std::size_t i = 0; i < count; ++i) keys_[i].in_tangent = keys_[i].out_tangent = slopes[i];
}

void AnimationCurve::SetWrapModes(WrapMode before, WrapMode after) {
  before_ = before;
  after_ = after;
}

// Needs at least one key, which both Evaluate overloads check first. A time exactly on the last
// key is kept, so a loop shows its last value there, not its first.
float AnimationCurve::WrapTime(float time) const {
  float first = keys_.front().time;
  float last = keys_.back().time;
  float length = last - first;
  if (time >= first && time <= last) return time;
  WrapMode mode = time < first ? before_ : after_;
  if (length <= 0 || mode == WrapMode::Clamp) return std::clamp(time, first, last);
  if (mode == WrapMode::Loop) return first + Repeat(time - first, length);
  // The remaining mode runs forth and back over twice the length: with keys from 0 to 2, time 3
  // folds to 3 and mirrors to 1, while time 5 folds to 1.
  float folded = Repeat(time - first, 2 * length);
  return first + (folded > length ? 2 * length - folded : folded);
}

namespace {

size_t FirstKeyAfter(const std::vector<Keyframe>& keys, float time) {
  return static_cast<size_t>(std::upper_bound(keys.begin(), keys.end(), time,
                                              [](float t, const Keyframe& key) { return t < key.time; }) -
                             keys.begin());
}

}  // namespace

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  time = WrapTime(time);
  return Between(time, FirstKeyAfter(keys_, time));
}

float AnimationCurve::Evaluate(float time, size_t& segment) const {
  if (keys_.empty()) return 0;
  time = WrapTime(time);
  const size_t n = segment;
  // The caller's segment from the previous call is reused while the time still lies between the
  // same two keys, saving the binary search. A stale or out-of-range value fails this test and is
  // replaced.
  const bool still = n <= keys_.size() && (n == 0 || keys_[n - 1].time <= time) &&
                     (n == keys_.size() || time < keys_[n].time);
  if (!still) segment = FirstKeyAfter(keys_, time);
  return Between(time, segment);
}

float AnimationCurve::Between(float time, size_t next) const {
  if (next == 0) return keys_.front().value;
  if (next == keys_.size()) return keys_.back().value;
  const Keyframe& a = keys_[next - 1];
  const Keyframe& b = keys_[next];
  if (a.constant) return a.value;

  // The time lies at or after a and strictly before b, so dt is above zero even where keys share a
  // time. Tangents are slopes per unit of time, hence their scaling by dt.
  float dt = b.time - a.time;
  float s = (time - a.time) / dt;
  float s2 = s * s;
  float s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.out_tangent + h01 * b.value + h11 * dt * b.in_tangent;
}

}  // namespace engine
