/*
 * Moves the bedtime scene along by pairing camera stations with events. Props and characters reach
 * the script through one static reference, call a step when their part is done, and hear the
 * events that open the next part. The steps do not check their order, so the callers must keep it.
 * Delays run as tasks, and the television part counts taps to choose between another channel and
 * the ending. A scene already completed takes a separate path that plays no steps.
 */
#include "locations/bear_house/bedtime/bedtime_story.h"

#include "content/sound/audio_controller.h"
#include "content/sound/audio_controller_base.h"
#include "framework/scenes/buffer_manager.h"
#include "framework/scenes/scene_loader.h"
#include "framework/services/delayed_call_handler.h"
#include "game/audio/audio_utils.h"
#include "game/audio/sound_presets.h"
#include "game/progress/game_settings_custom.h"
#include "game/scene/fade_camera_sprite.h"
#include "locations/bear_house/bedtime/bedtime_bear.h"

namespace engine {

namespace {

using Sleep = SceneManager_GrumokHouse_FirstFlour_Sleeep;

Ref<Sleep>& CurrentSleep() {
  static Ref<Sleep> sleep;
  return sleep;
}

constexpr const char* kMusic = "UAZ_Background_1";

FadeCameraSprite* Darkness() { return FadeCameraSprite::Instance(); }

}  // namespace

Sleep* Sleep::Instance() { return CurrentSleep().Get(); }

void Sleep::AwakeInit() { CurrentSleep() = this; }

void Sleep::OnDestroy() {
  GameSceneManager::OnDestroy();
  // Another instance may have registered itself in AwakeInit before this one goes, so the
  // reference is cleared only if it still points here.
  if (CurrentSleep().Get() == this) CurrentSleep().Reset();
}

void Sleep::CameraState(std::string_view name) {
  if (!MainCamera) return;
  const AnimatorController* controller = MainCamera->Controller();
  if (controller && controller->FindParameter(name) >= 0) {
    // A trigger for the station it already holds would wait, and pull it back after the next move.
    if (MainCamera->CurrentState().name == name) return;
    MainCamera->SetTrigger(name);
  } else {
    MainCamera->Play(name);
  }
}

void Sleep::OnStart() {
  // The revisit returns before the music and the opening task, so none of the story's steps start.
  if (BufferManager::GetVar<bool>(BufferManagerVars::IsLevelCompleted, false)) {
    StartRevisit();
    return;
  }
  AudioControllerBase::PlayMusic(kMusic, kMusicVolume, true);
  if (FadeCameraSprite* darkness = Darkness()) darkness->FadeSetA(kOpeningDarkness, kOpeningFadeSpeed);
  StartTask(StartGame());
  IsReadyToTurnOffTv = false;
}

Task Sleep::StartGame() {
  // The props subscribe in their own OnStart, so the short wait lets them register before the
  // first event is raised.
  co_await Seconds(kStepDelay);
  OnGameStart();
  CameraState("PirtaRun 1");
}

void Sleep::PirtaAskingBear() {
  // Full darkness covers the cut: the camera, the table and the asking event change 0.1 s later,
  // and then the darkness drops back to 0.3.
  if (FadeCameraSprite* darkness = Darkness()) darkness->SetA(1);
  StartTask(ActivateNextCamera());
}

Task Sleep::ActivateNextCamera() {
  co_await Seconds(kStepDelay);
  CameraState("PirtaAskingBear");
  if (Table) Table->SetActive(false);
  OnPirtaAskingBear();
  if (FadeCameraSprite* darkness = Darkness()) darkness->SetA(kOpeningDarkness);
}

void Sleep::EndAskingBear() { CameraState("GrumaWakeUp"); }

void Sleep::EndWakeUpAnimEvent() {
  CameraState("GrumaCandles");
  OnEndWakeUp();
}

void Sleep::OnClickCandles() {
  CameraState("GrumaFireCandles");
  if (Bear_FireCandles) Bear_FireCandles->SetActive(true);
}

void Sleep::EndFireCandles() {
  CameraState("ToPirtaGruma 1");
  OnStart1Step();
}

// Completing one night noise raises the start event of the next, so this call, made by the plant,
// wakes the window. The chain runs the same way up to the fifth.
void Sleep::Complete1Step() {
  CameraState("PirtaGruma 1");
  OnStart2Step();
}

void Sleep::Complete2Step() {
  CameraState("PirtaGruma 1");
  OnStart3Step();
}

void Sleep::Complete3Step() {
  CameraState("PirtaGruma 1");
  OnStart4Step();
}

void Sleep::Complete4Step() {
  CameraState("PirtaGruma 1");
  OnStart5Step();
}

void Sleep::Complete5Step() {
  CameraState("PirtaWithTv");
  OnComplete5Step();
}

void Sleep::GoToSound() {
  AudioController::PlaySound("bear_cubok_idle_sound", StreamGroup::FX, 1, false);
  CameraState("PirtaSound 1");
}

void Sleep::GrumokTurnOnTv() {
  OnTurnOnTv();
  AudioUtils::HideSimpleMusic();
  StartTask(WaitForEnableTv());
}

Task Sleep::WaitForEnableTv() {
  // Taps count only after both waits, 6 s in all; the television's hint starts halfway, at 3 s.
  co_await Seconds(kTvReadyHint);
  OnReadyTurnOnTv();
  co_await Seconds(kTvReadyHint);
  IsReadyToTv = true;
}

void Sleep::TvClicked() {
  // Closed at once, so one tap counts once until WaitForEnableTv opens it again. With a maximum of
  // 4, taps 1 to 3 change the channel, tap 3 also sets IsReadyToTurnOffTv, and tap 4 turns the set
  // off.
  IsReadyToTv = false;
  int count = ++_TvChanelsChanged;
  int max = _MaxTvChanelsChanhed;
  // Set before this tap's event, so that its listeners already see it.
  if (count == max - 1) IsReadyToTurnOffTv = true;
  if (count < max) {
    OnTvClicked();
    StartTask(WaitForEnableTv());
  } else if (count == max) {
    // Pending waits are dropped before the closing task starts; the other way round, that task
    // would be stopped too.
    StopAllTasks();
    OnTurnOffTv();
    StartTask(WaitForEndAnim());
  }
}

Task Sleep::WaitForEndAnim() {
  co_await Seconds(kLightsOutDelay);
  SoundPresets::PlayLightsOffReminder(kLightsOffStart, kLightsOffInterval);
  if (FadeCameraSprite* darkness = Darkness()) darkness->Flick(kFlickDelay, 0, kFlickTo);
  // This event lets the candlestick take taps again, one second before the camera turns to it.
  OnReadyTurnOffLight();
  co_await Seconds(kLightsOutCamera);
  CameraState("TurnOffLight");
}

void Sleep::TurnOffLightDone() {
  // Completion is recorded before the fade, the last phrase and the change of scene.
  GameSettingsCustom::SetLevelComplete();
  if (FadeCameraSprite* darkness = Darkness()) darkness->FadeSetA(kEndDarkness, kEndFadeSpeed);
  SoundPresets::StopLigtsOffReminder();
  float length = SoundPresets::PlaySceneFinalPhrase();
  StartTask(LoadSceneLocations(length));
}

Task Sleep::LoadSceneLocations(float delay) {
  // The phrase is heard out first: one of 3 s opens the map after 5 s.
  co_await Seconds(delay + kAfterFinalPhrase);
  SceneLoader::SwitchToScene(Scenes::SceneLocations, -1);
}

void Sleep::StartRevisit() {
  AudioUtils::HideSimpleMusic();
  // Raised directly from OnStart with no wait, so a listener must have subscribed earlier, as the
  // remote does in OnCreate.
  OnStartSleepState();
  if (FadeCameraSprite* darkness = Darkness()) darkness->FadeSetA(kRevisitDarkness, 1);
  if (Table) Table->SetActive(false);
  if (Bear_FireCandles) {
    if (auto* bear = Bear_FireCandles->GetComponent<GameCharacter_Bear_FireCandles>()) {
      for (Ref<Object>* torch : {&bear->Torch1, &bear->Torch2, &bear->Torch3})
        if (*torch) (*torch)->SetActive(false);
    }
  }
  // The call captures nothing, so it does not depend on this object when it fires.
  DelayedCallHandler::Invoke([] { AudioControllerBase::PlayVoice("m-10"); }, kRevisitLineDelay);
  CameraState("PirtaWithTvStatic");
  StartTask(EndGame());
}

Task Sleep::EndGame() {
  co_await Seconds(kRevisitStay);
  SceneLoader::SwitchToScene(Scenes::SceneLocations, -1);
}

}  // namespace engine
