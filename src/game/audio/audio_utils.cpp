/*
 * Runs a single voice reminder as a scene coroutine that waits, asks its condition, speaks and
 * waits again. The coroutine handle and the playing line sit in one shared state, so starting a
 * reminder first stops the one before.
 */
#include "game/audio/audio_utils.h"

#include "content/sound/audio_controller.h"
#include "engine/engine.h"
#include "framework/services/coroutine_handler.h"

namespace engine {
namespace {

struct RemindState {
  CoroutineHandler::Handle remind_looper = 0;
  PlayingSound remind;
};

RemindState& State() {
  static RemindState state;
  static const bool registered = (AddProcessReset([] { State() = RemindState{}; }), true);
  (void)registered;
  return state;
}

Task RemindLoop(std::string snd, float start_delay, float interval, AudioUtils::LoopCondition condition) {
  co_await Seconds(start_delay);
  while (true) {
    // An empty condition counts as false, so the loop keeps polling each frame and never speaks.
    if (condition && condition()) {
      State().remind = AudioController::PlayVoice(snd);
      co_await State().remind.UntilDone();
      co_await Seconds(interval);
    } else {
      co_await NextFrame();
    }
  }
}

}  // namespace

void AudioUtils::Remind(const std::string& snd, float start_delay, float interval, LoopCondition condition,
                        StreamGroup /*group*/) {
  StopRemind();
  State().remind_looper =
      CoroutineHandler::StartOnScene(RemindLoop(snd, start_delay, interval, std::move(condition)));
}

void AudioUtils::StopRemind() {
  // The loop stops before its line, so the line's end cannot carry it into another round.
  CoroutineHandler::Stop(State().remind_looper);
  State().remind_looper = 0;
  State().remind.Stop();
}

void AudioUtils::HideSimpleMusic() { AudioController::Release(StreamGroup::MUSIC); }

}  // namespace engine
