/*
 * Moves the scene forward by steps: the main ones set a flag, raise an event and start the spoken
 * reminder for the next step. Each of those reminders carries a condition that reads the flag the
 * next step will set. OnStart takes the first play or the revisit according to the saved
 * completion flag, and both routes end in SceneLoader. Other scene code reaches the script through
 * one shared slot, filled in AwakeInit and emptied by the lamp or by OnDestroy.
 */
#include "locations/van_hollow/van_body/van_body_story.h"

#include "content/sound/audio_controller_base.h"
#include "engine/animation/animator.h"
#include "framework/scenes/buffer_manager.h"
#include "framework/scenes/scene_loader.h"
#include "framework/services/delayed_call_handler.h"
#include "game/audio/audio_utils.h"
#include "game/audio/sound_presets.h"
#include "game/progress/game_settings_custom.h"
#include "game/scene/fade_camera_sprite.h"

namespace engine {

namespace {

using Body = SceneManager_UAZ_Body;

constexpr const char* kMusic = "UAZ_Background_1";

Ref<Body>& CurrentBody() {
  static Ref<Body> body;
  return body;
}

}  // namespace

Body* Body::Instance() { return CurrentBody().Get(); }

void Body::AwakeInit() { CurrentBody() = this; }

void Body::OnDestroy() {
  GameSceneManager::OnDestroy();
  // Cleared only while it still holds this object, so a script that woke later keeps the slot.
  if (CurrentBody().Get() == this) CurrentBody().Reset();
}

void Body::OnStart() {
  AudioControllerBase::PlayMusic(kMusic, kMusicVolume, true);
  if (!BufferManager::GetVar<bool>(BufferManagerVars::IsLevelCompleted, false)) {
    IsWolfEaingSouseges = false;
    Ref<Body> self(this);
    AudioUtils::Remind("m-1", kFeedRemindDelay, kFeedRemindInterval,
                       [self] { return self && !self->IsWolfEatSouseges; });
    UpdateControllState(true);
    return;
  }
  AudioUtils::HideSimpleMusic();
  PlayCameraState("EndGame");
  // The line starts 2 seconds in and EndGame leaves after 10, which gives it about 8 seconds.
  DelayedCallHandler::Invoke([] { AudioControllerBase::PlayVoice("m-10"); }, kRevisitLineDelay);
  if (FadeCameraSprite* darkness = FadeCameraSprite::Instance()) darkness->FadeSetA(kRevisitDarkness, 1);
  StartTask(EndGame());
}

void Body::PlayCameraState(const char* state) {
  if (SceneCameras.empty() || !SceneCameras.front()) return;
  if (Animator* animator = SceneCameras.front()->GetComponent<Animator>()) animator->Play(state);
}

void Body::OpenMedKit() { OnOpenMedKit(); }

void Body::WolfEatSouseges() {
  ++eatenSousegesCount;
  OnWolfEatSousege();
  // With four sausages, calls one to three stop here; the fourth makes the count 4 and goes on.
  if (eatenSousegesCount < sousegesCount) return;
  // Set before the event, so its listeners already read the meal as finished.
  IsWolfEatSouseges = true;
  OnWolfEatSouseges();
  Ref<Body> self(this);
  AudioUtils::Remind("m-2", kOilRemindDelay, kOilRemindInterval,
                     [self] { return self && !self->IsWheelRepaired; });
}

void Body::WheelRepaired() {
  IsWheelRepaired = true;
  OnWheelRepaired();
  Ref<Body> self(this);
  AudioUtils::Remind("m-3", kPlaidRemindDelay, kPlaidRemindInterval,
                     [self] { return self && !self->IsWolfHidePlaid; });
}

void Body::WolfHidePlaid() {
  IsWolfHidePlaid = true;
  OnWolfHidePlaid();
  AudioUtils::StopRemind();
  SoundPresets::PlayLightsOffReminder(kLightsOffDelay, kLightsOffInterval);
  if (FadeCameraSprite* darkness = FadeCameraSprite::Instance())
    darkness->Flick(kFlickDelay, kFlickFrom, kFlickTo);
}

void Body::KeroseneLampOff() {
  GameSettingsCustom::SetLevelComplete();
  IsKeroseneLampOff = true;
  OnKeroseneLampOff();
  SoundPresets::StopLigtsOffReminder();
  // The phrase sets the wait: 3 seconds of speech give 3 + 2 = 5 seconds before the map loads.
  float length = SoundPresets::PlaySceneFinalPhrase();
  StartTask(LoadSceneLocations(length));
  // The object itself lives on to run the loading task; only the shared slot is emptied.
  if (CurrentBody().Get() == this) CurrentBody().Reset();
}

void Body::ActivateCamera() { PlayCameraState("MainCamera"); }

Task Body::LoadSceneLocations(float length) {
  co_await Seconds(length + kAfterFinalPhrase);
  SceneLoader::SwitchToScene(Scenes::SceneLocations, -1);
}

Task Body::EndGame() {
  OnStartSleepState();
  co_await Seconds(kRevisitStay);
  SceneLoader::SwitchToScene(Scenes::SceneLocations, -1);
}

}  // namespace engine
