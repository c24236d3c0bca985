/*
 * Keeps the panel in step with PauseManager. The back key, a tap beside the panel and the
 * application's own pause do not show or hide it directly: they change the pause, whose event
 * comes back through OnPause to ShowPannel. ShowPannel also sets the sleep timeout, using the
 * offer looked up in OnStart.
 */
#include "framework/panels/pause_panel.h"

#include "engine/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "framework/ads/ads_interop.h"
#include "framework/pause/pause_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/sleepless_scene_offer.h"
#include "framework/services/key_listener.h"

namespace engine {

void PausePanel::OnCreate() {
  DialoguePanel::OnCreate();
  Application::Paused().Add(this, &PausePanel::OnApplicationPaused);
}

void PausePanel::OnStart() {
  DialoguePanel::OnStart();
  sleeplessScene_ = SceneLoaderBase::FindOffer<SleeplessSceneBaseOffer>();
}

void PausePanel::OnEnable() {
  DialoguePanel::OnEnable();
  // A pause that began before the subscription below is applied by hand.
  OnPause(PauseManager::IsPaused());
  PauseManager::OnPause().Add(this, &PausePanel::OnPause);
  if (show_on_esc) KeyListener::AddKey(platform::Key::Back, this, &PausePanel::KeyListener_OnKeyPressed);
}

void PausePanel::OnDisable() {
  DialoguePanel::OnDisable();
  PauseManager::OnPause().Remove(this, &PausePanel::OnPause);
  // Unsubscribed first, so that ending the pause does not call OnPause on a panel being switched
  // off.
  if (PauseManager::IsPaused()) PauseManager::SetPause(false);
  if (show_on_esc) KeyListener::RemoveOnKeyPressed(this, &PausePanel::KeyListener_OnKeyPressed);
}

void PausePanel::OnPause(bool pause) {
  if (!AdsInterop::IsFullscreenAdVisible()) ShowPannel(pause, true);
}

void PausePanel::KeyListener_OnKeyPressed(platform::Key key) {
  if (key == platform::Key::Back) PauseManager::TogglePause();
}

void PausePanel::OnBlockerClick() { PauseManager::SetPause(false); }

void PausePanel::ShowPannel(bool param, bool use_tween) {
  DialoguePanel::ShowPannel(param, use_tween);
  const std::shared_ptr<SleeplessSceneBaseOffer> offer = sleeplessScene_.lock();
  // With no offer, as before OnStart has looked for one, the sleep timeout stays as it was.
  if (!offer) return;
  if (param) {
    SleeplessSceneBaseOffer::SetSleepTimeout(false);
    return;
  }
  const Scene* active = World::Get().ActiveScene();
  // On closing, the active scene's name decides again; with no active scene the answer is false,
  // the same as while the panel shows.
  SleeplessSceneBaseOffer::SetSleepTimeout(active && offer->IsNotSleep(active->Name()));
}

void PausePanel::OnApplicationPaused(bool paused) {
  // Only going into the background acts here; coming back leaves the game paused.
  if (!ignore_application_pause && paused) PauseManager::SetPause(true);
}

}  // namespace engine
