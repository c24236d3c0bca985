#pragma once
#include <cstddef>

namespace engine {

// The tweens' own start: room made for them at once, and every tween held while the game is
// paused. At a pause all tweens stop, and those then stopped (also ones the game had stopped
// itself) all play again when the pause ends.
class TweenInit {
 public:
  static constexpr size_t kTweensCapacity = 200;
  static constexpr size_t kSequencesCapacity = 10;

  // The automatic start after the first scene has loaded, behind the start-up gate.
  static void InitDefault();
  static void OnPause(bool paused);
  // Tweens held by the pause now; 0 while none is held.
  static size_t HeldCount();
};

}  // namespace engine
