#include "framework/pause/pause_manager.h"

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/sound/sound_system.h"
#include "engine/tasks/task.h"
#include "framework/ads/ads_interop.h"
#include "framework/services/application_event_agent.h"
#include "framework/services/coroutine_handler.h"
#include "framework/settings/awake_static.h"

namespace engine {
namespace {

struct PauseState {
  SafeEvent<bool> pause_event;
  bool game_paused = false;  // the state was asked for by the game, not by the application
  bool paused = false;
  bool app_minimised = false;
  bool app_unfocused = false;
};

PauseState& State() {
  static PauseState state;
  static const bool registered = (AddProcessReset([] { State() = PauseState{}; }), true);
  (void)registered;
  return state;
}

// Time scale 0 runs no fixed step, so this acts only when something else sets the scale during
// a pause: it is put back to 0 after the next fixed step.
Task UpdateTimeScale() {
  do {
    co_await FixedStep();
    if (State().paused) Time::SetScale(0);
  } while (State().paused);
}

}  // namespace

SafeEvent<bool>& PauseManager::OnPause() { return State().pause_event; }

bool PauseManager::IsPaused() { return State().paused; }

void PauseManager::SetPause(bool pause) { SetPause(pause, true); }

void PauseManager::SetPause(bool pause, bool save_state) {
  PauseState& s = State();
  if (pause == s.paused) return;
  s.paused = pause;
  if (save_state) s.game_paused = pause;
  Time::SetScale(pause ? 0.f : 1.f);
  SoundSystem::GetMixer().SetGamePaused(pause);
  if (pause) CoroutineHandler::Start(UpdateTimeScale(), false);
  s.pause_event.Invoke(pause);
}

void PauseManager::StaticAwake() {
  AwakeStatic::Done();
  ApplicationEventAgent::AddOnPause(&PauseManager::ApplicationPaused);
  ApplicationEventAgent::AddOnFocus(&PauseManager::ApplicationFocused);
}

void PauseManager::ApplicationPaused(bool paused) {
  State().app_minimised = paused;
  FollowApplication();
}

void PauseManager::ApplicationFocused(bool focused) {
  State().app_unfocused = !focused;
  FollowApplication();
}

// In the background or out of focus counts as the application's pause.
void PauseManager::FollowApplication() {
  const PauseState& s = State();
  if (s.game_paused || AdsInterop::IsFullscreenAdVisible()) return;
  SetPause(s.app_minimised || s.app_unfocused, false);
}

}  // namespace engine
