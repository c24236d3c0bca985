/*
 * Runs one tappable place on the map. At start it works out from the lock stamp whether the place
 * is awake, sets its look and, if awake, starts the idle clip after a random delay. Events of the
 * map's manager then start or stop the delayed tutorial finger as windows open and close. A tap
 * stops the finger, moves the tutorial on if this place is its target, and switches the scene.
 */
#include "game/map/game_location_base.h"

#include "content/sound/vibration.h"
#include "engine/animation/simple_animation.h"
#include "engine/application.h"
#include "engine/core/random.h"
#include "framework/scenes/buffer_manager.h"
#include "framework/scenes/scene_loader.h"
#include "framework/utility/enum_names.h"
#include "game/core/game_sounds.h"
#include "game/map/locations_scene_manager.h"
#include "game/progress/game_settings_custom.h"
#include "platform/platform.h"

namespace engine {
int64_t GameLocation_Base::NowUnixSeconds() {
  constexpr int64_t kMillisPerSecond = 1000;
  return Application::GetPlatform().GetClock().UnixMillis() / kMillisPerSecond;
}

bool GameLocation_Base::IsSleeping(audio::Scene scene) {
  const int64_t stamp = GameSettingsCustom::LockStamp(EnumName(scene));
  // A stamp of 0 counts as no lock, so the place is awake.
  if (stamp == 0) return false;
  // With a stamp of 1000 and a blocked time of 60, the place sleeps through second 1058 (2 left)
  // and is awake from 1059 (1 left).
  return stamp + GameSettingsCustom::BlockedTime() - NowUnixSeconds() >= kWakeMargin;
}

void GameLocation_Base::ClickFeedback() {
  GameSounds::Play(kClickSound, GameSounds::kFxGroup);
  Vibration::Vibrate(kVibration);
}

bool GameLocation_Base::SceneChangeRuns() { return SceneLoaderBase::IsLoadingLevel(); }

void GameLocation_Base::OnStart() {
  isTutorialLevel = false;
  isTutorialFinger = false;
  Subscribe();
  anim = GetComponent<Animation>();
  SetLook(CheckScene());
  if (isEnabled) StartIdle();
}

void GameLocation_Base::Subscribe() {
  LocationsSceneManager* map = LocationsSceneManager::Instance();
  if (!map) return;
  map->OnReviewTutorialState.Add(this, &GameLocation_Base::ReviewTutorialState);
  map->OnRestartTutorialTimer.Add(this, &GameLocation_Base::RestartTutorialTimer);
  map->OnLocationWindowOpen.Add(this, &GameLocation_Base::LocationWindowOpen);
  map->OnLocationWindowClose.Add(this, &GameLocation_Base::LocationWindowClose);
}

void GameLocation_Base::SetLook(bool awake) {
  isEnabled = awake;
  if (SpriteRenderer* light = Light.Get()) light->Colour.a = awake ? kAwakeLight : 0;
  if (Object* character = Character.Get()) character->SetActive(awake);
}

bool GameLocation_Base::IsCurrentTarget() const {
  const LocationsSceneManager* map = LocationsSceneManager::Instance();
  return map && map->GetCurrentTutorialScene() == audioConfigScene;
}

bool GameLocation_Base::CheckScene() {
  const bool awake = !IsSleeping(audioConfigScene);
  if (IsCurrentTarget()) {
    if (awake) {
      StartFinger();
    } else {
      // Instance() needs no null check here, because IsCurrentTarget() is false without a manager.
      LocationsSceneManager::Instance()->ReviewTutorialStep();
    }
  }
  return awake;
}

Task GameLocation_Base::Idle() {
  co_await Seconds(Random::Range(0.0f, kIdleDelayMax));
  constexpr float kLoopAbove = 50;
  // The draw from 0 to 100 against 50 gives looping and ping-pong about equal chances.
  if (Animation* a = anim.Get())
    a->Play(a->clip, Random::Range(0.0f, 100.0f) > kLoopAbove ? PlayMode::Loop : PlayMode::PingPong);
}

Task GameLocation_Base::FingerTask() {
  isTutorialLevel = true;
  co_await Seconds(kFingerDelay);
  isTutorialFinger = true;
  if (LocationsSceneManager* map = LocationsSceneManager::Instance())
    if (LocationSceneTutorial* tutorial = map->Tutorial.Get()) tutorial->TapObject(TutorialFingerPoint.Get());
}

void GameLocation_Base::StartFinger() {
  // Stopping the earlier task first keeps one delay running at a time, and each restart waits the
  // full five seconds again.
  StopTask(StartTutorialCoroutine);
  StartTutorialCoroutine = StartTask(FingerTask());
}

void GameLocation_Base::StopFinger() {
  if (LocationsSceneManager* map = LocationsSceneManager::Instance())
    if (LocationSceneTutorial* tutorial = map->Tutorial.Get())
      tutorial->StopTaping(TutorialFingerPoint.Get());
}

void GameLocation_Base::ReviewTutorialState() {
  if (!IsCurrentTarget()) return;
  if (IsSleeping(audioConfigScene)) {
    LocationsSceneManager::Instance()->ReviewTutorialStep();
  } else {
    StartFinger();
  }
}

void GameLocation_Base::RestartTutorialTimer() {
  if (isTutorialFinger) StopAllTasks();
}

void GameLocation_Base::LocationWindowOpen() {
  // While the window is open, timer restarts no longer reach this place; LocationWindowClose
  // subscribes it again.
  if (LocationsSceneManager* map = LocationsSceneManager::Instance())
    map->OnRestartTutorialTimer.Remove(this, &GameLocation_Base::RestartTutorialTimer);
  StopFinger();
  StopTask(StartTutorialCoroutine);
}

void GameLocation_Base::LocationWindowClose() {
  // The check keeps a close without a matching open from subscribing twice, which would run the
  // handler twice per event.
  if (LocationsSceneManager* map = LocationsSceneManager::Instance())
    if (!map->OnRestartTutorialTimer.Contains(this, &GameLocation_Base::RestartTutorialTimer))
      map->OnRestartTutorialTimer.Add(this, &GameLocation_Base::RestartTutorialTimer);
  // A tap inside the window may have moved the tutorial on: the finger goes to the place that is
  // the target now, so the tutorial never stays on a step that was passed.
  if (!IsCurrentTarget()) {
    isTutorialLevel = false;
    return;
  }
  // Still set, the flag means the finger was already started for this place, so it restarts
  // without a new sleep check. Otherwise the place became the target later, and
  // ReviewTutorialState chooses between finger and skip.
  if (isTutorialLevel) {
    StartFinger();
  } else {
    ReviewTutorialState();
  }
}

void GameLocation_Base::OnPointerDown(PointerEventData& /*e*/) {
  if (SceneChangeRuns()) return;
  isTutorialLevel = false;
  StopFinger();
  if (IsCurrentTarget()) GameSettingsCustom::SetNextTutorialStep();
  OnCliked();
  // StopFinger ends only the tapping; a finger delay still waiting is ended here, along with the
  // idle task.
  StopAllTasks();
}

void GameLocation_Base::OnCliked() {
  // A sleeping place opens its scene with IsLevelCompleted true, an awake one with false.
  BufferManager::SetVar(BufferManagerVars::IsLevelCompleted, !isEnabled);
  ClickFeedback();
  SceneLoader::SwitchToScene(targetScene, -1);
}

void GameLocation_Base::OnDestroy() {
  isTutorialLevel = false;
  // Without a manager there is nothing left to unsubscribe from, and no finger to stop.
  if (LocationsSceneManager* map = LocationsSceneManager::Instance()) {
    map->OnReviewTutorialState.Remove(this, &GameLocation_Base::ReviewTutorialState);
    map->OnRestartTutorialTimer.Remove(this, &GameLocation_Base::RestartTutorialTimer);
    map->OnLocationWindowOpen.Remove(this, &GameLocation_Base::LocationWindowOpen);
    map->OnLocationWindowClose.Remove(this, &GameLocation_Base::LocationWindowClose);
    StopFinger();
  }
}

}  // namespace engine
