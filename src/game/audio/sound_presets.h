#pragma once
#include <array>
#include <functional>
#include <string>

#include "content/sound/playing_sound.h"
#include "framework/core/action.h"
#include "framework/services/coroutine_handler.h"

namespace engine {

// The voice habits that every story shares: the lights-off reminder once all is done, the final
// good-night phrase and the bear's agreement sound.
class SoundPresets {
 public:
  using LoopCondition = std::function<bool()>;
  // The lights-off lines, "m-4" to "m-7".
  static const std::array<std::string, 4>& LightOffPhases();

  // "m-5" first after start_delay seconds, then interval seconds after each end, until stopped.
  static void PlayLightsOffReminder(float start_delay, float interval);
  // The line `first` (clamped to the table) whenever the condition holds, interval seconds after
  // each end; bound to the current scene. on_complete is never called.
  static void PlayLightsOffReminder(LoopCondition condition, float start_delay, float interval, int first,
                                    Action on_complete = {});
  static void StopLigtsOffReminder();
  // "m-22" or "m-62"; answers its length in seconds.
  static float PlaySceneFinalPhrase();
  static void PlayBearAgreeSound();
  static void PlayDelayedBearAgreeSound();

  // The handles of the reminder started last.
  static const PlayingSound& LightsOffStream();
  static CoroutineHandler::Handle LightsOffLooper();
};

}  // namespace engine
