#pragma once
#include "framework/core/action.h"
#include "framework/services/coroutine_handler.h"

namespace engine {

// Callbacks after a delay, once or repeatedly, in game time (which stands still while the game
// is paused) or in real time. Unless made undestroyable they belong to the active scene and
// vanish with it.
class DelayedCallHandler {
 public:
  using Handle = CoroutineHandler::Handle;

  // A delay shorter than the last frame (in game time, also for real-time calls) becomes a
  // next-frame call, which no scene change stops, and the result is 0. Throws
  // std::invalid_argument on a missing callback.
  static Handle Invoke(Action callback, float time, bool realtime = false, bool undestroyable = false);
  // The first call one interval from now, each next one an interval after the previous. Throws
  // std::invalid_argument on a missing callback or an interval of 0 or less.
  static Handle InvokeRepeating(Action callback, float repeat_rate, bool realtime = false,
                                bool undestroyable = false);
  // Always a task, even for a delay of 0, and by default one that outlives its scene.
  static Handle DelayedCallScaled(Action callback, float t, bool undestroyable = true);
};

}  // namespace engine
