/*
 * Steps animated objects through a list of bare pointers, walked by index so that entries added
 * meanwhile cannot disturb it. A removal during a step only blanks its entry, and the outermost
 * step erases the blanks when it ends.
 */
#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine {

AnimationSystem& AnimationSystem::Get() {
  static AnimationSystem system;
  return system;
}

void AnimationSystem::Add(Animated* animator) {
  if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end())
    animators_.push_back(animator);
}

void AnimationSystem::Remove(Animated* animator) {
  auto it = std::find(animators_.begin(), animators_.end(), animator);
  if (it == animators_.end()) return;
  // Erasing here would shift later entries under the running index.
  if (depth_ > 0)
    *it = nullptr;
  else
    animators_.erase(it);
}

void AnimationSystem::Step() {
  ++depth_;
  // Animators enabled during the step wait for the next frame.
  size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i)
    if (Animated* a = animators_[i]) a->Step(Time::Delta(), Time::UnscaledDelta());
  --depth_;
  if (depth_ == 0) std::erase(animators_, nullptr);
}

}  // namespace engine
