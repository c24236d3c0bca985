/*
 * Plays the shared voice lines and bear sound through AudioController. The lights-off reminder has
 * two forms: one leaves the repeats to a looping stream, the other runs a scene coroutine that
 * asks a condition before each line. Both keep their stream in one shared state, which the stop
 * call and the accessors use.
 */
#include "game/audio/sound_presets.h"

#include <algorithm>

#include "content/sound/audio_controller.h"
#include "engine/core/random.h"
#include "engine/engine.h"

namespace engine {
namespace {

struct PresetState {
  PlayingSound lights_off_stream;
  CoroutineHandler::Handle lights_off_looper = 0;
};

PresetState& State() {
  static PresetState state;
  static const bool registered = (AddProcessReset([] { State() = PresetState{}; }), true);
  (void)registered;
  return state;
}

constexpr int kLoopingLine = 1;  // "m-5"

Task LightsOffLoop(SoundPresets::LoopCondition condition, float start_delay, float interval, int first) {
  // The table is a function static, so this reference stays valid while the coroutine is
  // suspended.
  const auto& phases = SoundPresets::LightOffPhases();
  co_await Seconds(start_delay);
  // With four lines the index is held to 0 to 3: a first of 9 plays "m-7", and -2 plays "m-4".
  const int selection = std::clamp(first, 0, static_cast<int>(phases.size()) - 1);
  while (true) {
    // The condition is asked again before every repeat; while it is false or empty, the loop only
    // waits for the next frame.
    if (condition && condition()) {
      State().lights_off_stream = AudioController::Play(std::vector<std::string>{phases[selection]})
                                      .Group(static_cast<int>(StreamGroup::VOICE))
                                      .Start();
      co_await State().lights_off_stream.UntilDone();
      co_await Seconds(interval);
    } else {
      co_await NextFrame();
    }
  }
}

}  // namespace

const std::array<std::string, 4>& SoundPresets::LightOffPhases() {
  static const std::array<std::string, 4> phases = {"m-4", "m-5", "m-6", "m-7"};
  return phases;
}

void SoundPresets::PlayLightsOffReminder(float start_delay, float interval) {
  // The second interval is the difference: a start_delay of 5 and an interval of 20 pass 5 and 15.
  State().lights_off_stream = AudioController::Play(std::vector<std::string>{LightOffPhases()[kLoopingLine]})
                                  .Intervals({start_delay, interval - start_delay})
                                  .Group(static_cast<int>(StreamGroup::VOICE))
                                  .Loop(true)
                                  .Start();
}

void SoundPresets::PlayLightsOffReminder(LoopCondition condition, float start_delay, float interval,
                                         int first, Action /*on_complete*/) {
  State().lights_off_looper =
      CoroutineHandler::StartOnScene(LightsOffLoop(std::move(condition), start_delay, interval, first));
}

void SoundPresets::StopLigtsOffReminder() {
  // Stops both forms of the reminder: the coroutine first, so that it cannot start another line,
  // then the stream. The handle goes back to 0, which stands for no loop.
  CoroutineHandler::Stop(State().lights_off_looper);
  State().lights_off_looper = 0;
  State().lights_off_stream.Stop();
}

float SoundPresets::PlaySceneFinalPhrase() {
  const char* phrase = Random::Range(0, 2) == 0 ? "m-22" : "m-62";
  return AudioController::PlaySound(phrase, StreamGroup::VOICE).Length();
}

void SoundPresets::PlayBearAgreeSound() {
  AudioController::PlaySound("bear_agree_sound", StreamGroup::FX, 1, false);
}

void SoundPresets::PlayDelayedBearAgreeSound() { PlayBearAgreeSound(); }

// This refers to the shared slot, so a later reminder changes what the caller sees; copy it to
// keep one.
const PlayingSound& SoundPresets::LightsOffStream() { return State().lights_off_stream; }

// Set by the conditional form alone; 0 before its first start and after a stop.
CoroutineHandler::Handle SoundPresets::LightsOffLooper() { return State().lights_off_looper; }

}  // namespace engine
