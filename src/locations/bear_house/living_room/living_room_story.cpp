/*
 * Runs the room's story as a chain of steps that props and character clips call from outside:
 * chess, shelf, cups, TV, lamp. A step typically checks or sets a flag, raises an event for its
 * listeners, moves the camera and starts a timed task for what follows. The TV part is driven by
 * one counter, which decides what a tap means, and the lamp is accepted only after the TV has gone
 * off. OnStart chooses between this story and the short revisit, and both end by switching to the
 * locations scene.
 */
#include "locations/bear_house/living_room/living_room_story.h"

#include <utility>

#include "content/sound/audio_controller.h"
#include "content/sound/audio_controller_base.h"
#include "engine/physics/box_collider.h"
#include "framework/scenes/buffer_manager.h"
#include "framework/scenes/scene_loader.h"
#include "framework/services/delayed_call_handler.h"
#include "game/audio/audio_utils.h"
#include "game/audio/sound_presets.h"
#include "game/core/game_user_activity_manager.h"
#include "game/progress/game_settings_custom.h"
#include "locations/bear_house/living_room/living_room_lamp.h"

namespace engine {

namespace {

using Lodge = SceneManager_GrumokHouse_FirstFlour_Lodge;

Ref<Lodge>& CurrentLodge() {
  static Ref<Lodge> lodge;
  return lodge;
}

constexpr const char* kMusic = "UAZ_Background_1";

void SetActive(const std::vector<Ref<Object>>& objects, bool active) {
  for (const Ref<Object>& o : objects)
    if (o) o->SetActive(active);
}

}  // namespace

Lodge* Lodge::Instance() { return CurrentLodge().Get(); }

void Lodge::AwakeInit() {
  GameSceneManager::AwakeInit();
  IsReadyToLamp = false;
  // Registered here rather than in OnStart, because the lamp and the TV look the room up in their
  // own OnStart to subscribe to its events.
  CurrentLodge() = this;
}

void Lodge::OnDestroy() {
  GameSceneManager::OnDestroy();
  // The check keeps a room that is being destroyed from clearing the entry of another one that has
  // registered since.
  if (CurrentLodge().Get() == this) CurrentLodge().Reset();
}

void Lodge::Camera(const char* state) {
  if (MainCameraAnim) MainCameraAnim->Play(state);
}

// The saved completion flag picks the path: unset plays the story from the chess game, set shows
// the finished room with the lamp's light out and starts EndGame.
void Lodge::OnStart() {
  if (!BufferManager::GetVar<bool>(BufferManagerVars::IsLevelCompleted, false)) {
    AudioControllerBase::PlayMusic(kMusic, kMusicVolume, true);
    Camera("StartCameraMove");
    // The lambda captures nothing, so the delayed line does not depend on this object still being
    // there when it fires.
    DelayedCallHandler::Invoke([] { AudioControllerBase::PlayVoice("m-42"); }, kFirstLineDelay);
    StartTask(Remind());
    return;
  }
  AudioUtils::HideSimpleMusic();
  StopAllTasks();
  ShowSecondTask();
  if (Lamp) {
    Lamp->SetActive(true);
    if (auto* lamp = Lamp->GetComponent<InteractiveObject_Lamp_FirstFlour>(); lamp && lamp->Light)
      lamp->Light->SetActive(false);
  }
  Camera("MoveToTvStatic");
  if (FadeCameraSprite* darkness = FadeCameraSprite::Instance()) darkness->FadeSetA(kRevisitDarkness, 1);
  DelayedCallHandler::Invoke([] { AudioControllerBase::PlayVoice("m-10"); }, kRevisitLineDelay);
  StartTask(EndGame());
}

void Lodge::ShowSecondTask() {
  SetActive(ObjectsForFirstTask, false);
  SetActive(ObjectsForSecondTask, true);
}

// The first reminder comes after one full period. The loop has no exit of its own: FinishPlayChess
// stops it with StopAllTasks.
Task Lodge::Remind() {
  co_await Seconds(kChessRemindPeriod);
  for (;;) {
    if (!IsFinishPlayChess) AudioControllerBase::PlayVoice("m-43");
    co_await Seconds(kChessRemindPeriod);
  }
}

Task Lodge::EndGame() {
  OnStartSleepState();
  co_await Seconds(kRevisitStay);
  SceneLoader::SwitchToScene(Scenes::SceneLocations, -1);
}

void Lodge::PlayChess(int step) { OnPlayChess(step); }

// Chess steps 1, 3 and 5 use the bear's camera moves and 2 and 4 share the tiger's; other numbers
// leave the camera where it is.
void Lodge::EndChessMoveAnimation(int step) {
  switch (step) {
    case 1:
      Camera("FirstBearMove");
      break;
    case 2:
    case 4:
      Camera("TigerMove");
      break;
    case 3:
      Camera("BearMove");
      break;
    case 5:
      Camera("LastBearMove");
      break;
    default:
      break;
  }
}

void Lodge::FinishPlayChess() {
  IsFinishPlayChess = true;
  StopAllTasks();
}

void Lodge::BearReaction() { OnBearReaction(); }
void Lodge::TigerCupReaction() { OnTigerCupReaction(); }
void Lodge::GoCameraToGlobalPos() { Camera("ToGeneralPos"); }

void Lodge::OnBearAgreeAnimCallback() {
  // The bear's clip counts only between the end of the chess game and the moment a TV tap is
  // allowed; outside that span the callback does nothing.
  if (IsReadyToTv || !IsFinishPlayChess) return;
  OnPlayedChess();
  if (Shelf) Shelf->OnPointerDownEvent.Add(this, &Lodge::Shelf_OnPointerDownEvent);
}

void Lodge::Shelf_OnPointerDownEvent(PointerEventData&) {
  if (Shelf) {
    // Dropping the handler and switching off the collider makes the shelf answer a single tap, so
    // the cup game is not started twice.
    Shelf->OnPointerDownEvent.Remove(this, &Lodge::Shelf_OnPointerDownEvent);
    if (auto* box = Shelf->GetComponent<BoxCollider>()) box->SetEnabled(false);
  }
  Camera("MoveToShelf");
  StartTask(OnStartMiniGame());
}

Task Lodge::OnStartMiniGame() {
  co_await Seconds(kShelfToCups);
  OnShelfClicked();
  UpdateControllState(true);
  IsReadyToClearCups = true;
  IsClearingCup = false;
  ShowSecondTask();
  // The reminder holds a Ref instead of a bare this: once the room is destroyed, self tests false
  // and the condition fails without touching the room.
  Ref<Lodge> self(this);
  AudioUtils::Remind(
      "m-35", kCupRemindDelay, kCupRemindInterval,
      [self] {
        return self && !self->IsClearedCups && GameUserActivityManager::Instance().UserNotActiveTime > 0;
      },
      StreamGroup::VOICE);
  // The main fade gives way to the cups' own fade for this part of the story; OnEndMiniGame swaps
  // them back.
  if (MainFadeCamera) MainFadeCamera->GetObject().SetActive(false);
  if (FadeCameraCups) FadeCameraCups->GetObject().SetActive(true);
}

void Lodge::StartInteractWithCup() {
  // Outside the cup game the cups' fade is inactive, and the call then changes nothing.
  if (FadeCameraCups && FadeCameraCups->IsActiveAndEnabled())
    FadeCameraCups->FadeSetA(kCupsDim, kCupsDimSpeed);
}

void Lodge::EndInteractWithCup() {
  if (FadeCameraCups && FadeCameraCups->IsActiveAndEnabled()) FadeCameraCups->FadeSetA(0, kCupsDimSpeed);
}

// Called once per cleaned cup. With MaxClearedCups at 3, the first two calls just count and play
// the sound, and the third stops the reminder and starts OnEndMiniGame.
void Lodge::ClearCups() {
  ++_clearedCups;
  AudioController::PlaySound("Star_tap_success", StreamGroup::FX, 1, false);
  if (_clearedCups < MaxClearedCups) return;
  IsClearedCups = true;
  AudioUtils::StopRemind();
  AudioControllerBase::PlayVoice("m-22");
  StartTask(OnEndMiniGame());
}

Task Lodge::OnEndMiniGame() {
  OnClearedCups();
  if (FadeCameraCups) FadeCameraCups->GetObject().SetActive(false);
  co_await Seconds(kAfterCups);
  if (MainFadeCamera) MainFadeCamera->GetObject().SetActive(true);
  if (Lamp) Lamp->SetActive(true);
  Camera("MoveToTv");
}

void Lodge::BearLooksOnTv() { OnBearLooksOnTv(); }

void Lodge::DeactivateTvChanel() { TvChanelItem.Stop(); }

// The counter gives each call its meaning. With a maximum of 4, calls one to four start trek1 to
// trek4 and leave the counter at 1 to 4, the fifth brings the news and sets it to 5, and the sixth
// switches the TV off.
void Lodge::TvClicked() {
  const int m = MaxTvChanelsChanhed;
  if (_TvChanelsChanged < m) {
    if (_TvChanelsChanged == 0) OnTurnOnTv();
    // Raised before the counter goes up, so a listener that reads TvChanelsChanged here still gets
    // the previous number.
    OnChangedTvChanel();
    ++_TvChanelsChanged;
    // The old loop has to stop before TvChanelItem is overwritten, since that handle is what
    // DeactivateTvChanel uses to stop it.
    DeactivateTvChanel();
    TvChanelItem =
        AudioControllerBase::Play(std::vector<std::string>{"trek" + std::to_string(_TvChanelsChanged)})
            .Volume(kChannelVolume)
            .Loop(true)
            .Start();
    AudioController::Release(StreamGroup::MUSIC);
    return;
  }
  if (_TvChanelsChanged == m) {
    // Stepping past the maximum makes IsNewsOn true and sends the next call on to the switch-off.
    _TvChanelsChanged = m + 1;
    OnClickedAllTvChanels();
    DeactivateTvChanel();
    DelayedCallHandler::Invoke(
        [] { AudioController::PlaySound("news", StreamGroup::FX, kNewsVolume, false); }, kNewsDelay);
    StartTask(_PlayTVChannel("TapeRecorder_2", kNewsLoopDelay));
    DelayedCallHandler::Invoke([] { AudioControllerBase::PlayVoice("m-46"); }, kNewsLoopDelay);
    return;
  }
  IsReadyToTurnOffTv = false;
  IsReadyToTv = false;
  // The TV goes off once: a second switch-off would start a second lights-off reminder.
  if (tv_switched_off_) return;
  // Also read by _PlayTVChannel: if the TV goes off within the 5.2 seconds before the news loop,
  // that task ends without starting a sound nobody would stop.
  tv_switched_off_ = true;
  DeactivateTvChanel();
  OnTurnOffTv();
  IsReadyToLamp = true;
  SoundPresets::PlayLightsOffReminder(kLightsOffDelay, kLightsOffInterval);
  if (MainFadeCamera) MainFadeCamera->Flick(kFlickDelay, kFlickFrom, kFlickTo);
}

Task Lodge::_PlayTVChannel(std::string snd, float delay) {
  co_await Seconds(delay);
  // The TV may have been switched off before the news had begun.
  if (tv_switched_off_) co_return;
  TvChanelItem = AudioControllerBase::Play(std::vector<std::string>{std::move(snd)})
                     .Volume(kChannelVolume)
                     .Loop(true)
                     .Start();
}

// Taps count only after TvClicked has switched the TV off. Completion is stored first, before the
// closing phrase and the scene change.
void Lodge::LampClick() {
  if (!IsReadyToLamp) return;
  GameSettingsCustom::SetLevelComplete();
  IsKeroseneLampOff = true;
  if (MainFadeCamera) MainFadeCamera->FadeSetA(kEndDarkness, kEndFadeSpeed);
  SoundPresets::StopLigtsOffReminder();
  // The returned length times the exit: a phrase of 3 seconds leads to the scene change after 3 +
  // 2 = 5 seconds.
  float length = SoundPresets::PlaySceneFinalPhrase();
  StartTask(LoadSceneLocations(length));
}

Task Lodge::LoadSceneLocations(float delay) {
  co_await Seconds(delay + kAfterFinalPhrase);
  SceneLoader::SwitchToScene(Scenes::SceneLocations, -1);
}

}  // namespace engine
