#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace engine::tutorials {

class Finger;

// The hint finger's clip lengths, read once from its clips, from which every step takes its timing.
class FingerUtils {
 public:
  static inline float TAP_ANIM_LENGTH = 0;
  static inline float TAP_SCALING_ANIM_LENGTH = 0;
  static inline float TAP_DOWN_ANIM_LENGTH = 0;
  static inline float TAP_UP_ANIM_LENGTH = 0;
  static inline float DOUBLE_TAP_ANIM_LENGTH = 0;
  static inline float POINT_ANIM_LENGTH = 0;
  static inline float SWIPE_ANIM_LEENGTH = 0;
  static inline float SHAKE_ANIM_LENGTH = 0;
  static inline float ZOOM_ANIM_LENGTH = 0;
  static inline float TWIST_ANIM_LENGTH = 0;
  static inline float WIPE_ANIM_LENGTH = 0;
  // Seconds a press is held when its step was given no duration.
  static constexpr float INFINITY_LENGTH = 1000;  // INFINITY itself is a C macro

  // Fills the lengths from the finger's clips.
  static void Init();
  // The named clip's length in seconds; 0, with an error line, before Init.
  static float GetAnimLength(std::string_view name);
  // The clip resource of a finger animation's name.
  static std::string ClipPath(std::string_view name);
  // Sets the finger's clips as Finger::SetAnimation does; with `delay`, only after a random wait of
  // real seconds between delay_from and delay_to.
  static void SetSkeletonAnimation(Finger& finger, std::string_view clip1, std::string_view clip2, bool delay,
                                   float delay_from, float delay_to, bool loop);
  // Plays the named clip on the finger from a random time between 0 and its length.
  static void SetAnimationAtRandomFrame(Finger& finger, std::string_view animationName, bool loop);
  // Kills a tween that still runs, without its completion, and forgets it.
  static void KillAndClear(Ref<Tween>& tween);
  // Completes a sequence that still runs, kills it and forgets it.
  static void KillAndClear(Ref<Sequence>& sequence);
  // A shallow copy.
  template <class T>
  static std::vector<T> Copy(const std::vector<T>& list) {
    return list;
  }
  // A shuffled copy; the list itself keeps its order. Each element i - 1, from the last down,
  // trades places with one of the elements before it or itself, picked evenly.
  template <class T>
  static std::vector<T> Shuffle(const std::vector<T>& list) {
    std::vector<T> copy = list;
    for (size_t i = copy.size(); i >= 1; --i) {
      const size_t j = static_cast<size_t>(Random::Range(0, static_cast<int>(i)));
      std::swap(copy[i - 1], copy[j]);
    }
    return copy;
  }
  static void Reset();
};

}  // namespace engine::tutorials
