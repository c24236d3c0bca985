/*
 * Relays two signals from story scripts to their listeners and requests the locations scene on the
 * back key. Both events sit in one process-wide struct, so every manager instance fires the same
 * pair.
 */
#include "game/core/game_scene_manager.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "framework/scenes/scene_loader.h"

namespace engine {

namespace {

struct Events {
  Event<bool> control_state;
  Event<bool> audio_loading;
};

Events& GetEvents() {
  static Events events;
  // The static initialiser registers the reset once, on the first call; a reset swaps in fresh
  // events, which drops the old subscriptions.
  static const bool registered = (AddProcessReset([] { events = Events{}; }), true);
  (void)registered;
  return events;
}

}  // namespace

Event<bool>& GameSceneManager::ControlStateUpdated() { return GetEvents().control_state; }
Event<bool>& GameSceneManager::AudioLoadingUpdated() { return GetEvents().audio_loading; }

void GameSceneManager::OnCreate() { AwakeInit(); }

void GameSceneManager::OnUpdate() {
  // The loader itself refuses a request while another change runs.
  if (Input::Get().KeyDown(platform::Key::Back)) SceneLoader::SwitchToScene(Scenes::SceneLocations, -1);
}

void GameSceneManager::OnDestroy() { StopAllTasks(); }

void GameSceneManager::UpdateControllState(bool state) { ControlStateUpdated()(state); }

void GameSceneManager::UpdateAudioLoadingState(bool state) { AudioLoadingUpdated()(state); }

}  // namespace engine
