#pragma once
#include <vector>

namespace engine {

class Animator;

// Steps every enabled animator once a frame, in the order they were enabled; the frame loop
// calls Step after the tweens.
class AnimationSystem {
 public:
  static AnimationSystem& Get();
  void Add(Animator* animator);
  // Safe from inside a step: a removed animator is skipped for the rest of it.
  void Remove(Animator* animator);
  void Step();
  void Reset() { animators_.clear(); }

 private:
  std::vector<Animator*> animators_;
  int depth_ = 0;
};

}  // namespace engine
