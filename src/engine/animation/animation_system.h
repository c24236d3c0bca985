#pragma once
#include <vector>

namespace engine {

// What the animation step advances: an animator or a simple clip player.
class Animated {
 public:
  virtual ~Animated() = default;
  virtual void Step(float scaled_delta, float unscaled_delta) = 0;
};

// Steps every enabled animator and clip player once a frame, in the order they were enabled;
// the frame loop calls Step after the tweens.
class AnimationSystem {
 public:
  static AnimationSystem& Get();
  void Add(Animated* animator);
  // Safe from inside a step: a removed animator is skipped for the rest of it.
  void Remove(Animated* animator);
  void Step();
  void Reset() { animators_.clear(); }

 private:
  std::vector<Animated*> animators_;
  int depth_ = 0;
};

}  // namespace engine
