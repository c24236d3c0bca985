/*
 * Turns the calls of clips and props into the events that move the story on. A call updates the
 * counts where needed and raises its event at once, or starts a task that spaces events and fades
 * with waits. The house registers itself in AwakeInit, and listeners must subscribe before an
 * event is raised, since an event with nobody listening is skipped. isReadyBathItems separates the
 * bath items from the towels, which share one counter. Both the story's end and a revisit return
 * to the locations scene.
 */
#include "locations/girl_house/house/pirta_house_story.h"

#include <string>
#include <vector>

#include "content/sound/audio_controller.h"
#include "content/sound/audio_controller_base.h"
#include "framework/scenes/buffer_manager.h"
#include "framework/scenes/scene_loader.h"
#include "framework/services/delayed_call_handler.h"
#include "game/audio/sound_presets.h"
#include "game/progress/game_settings_custom.h"
#include "game/scene/fade_camera_sprite.h"

namespace engine {

namespace {

using House = SceneManager_PirtaHouse;

Ref<House>& CurrentHouse() {
  static Ref<House> house;
  return house;
}

void Darkness(float value, float speed) {
  if (FadeCameraSprite* darkness = FadeCameraSprite::Instance()) darkness->FadeSetA(value, speed);
}

constexpr float kToBathroomWait = 2;
constexpr float kDarkHold = 1;
constexpr float kBubblesAfterItems = 3;
constexpr float kBubblesRise = 7;
constexpr float kToRoomWait = 1.5f;
constexpr float kToRoomDark = 2;

}  // namespace

House* House::Instance() { return CurrentHouse().Get(); }

void House::AwakeInit() {
  GameSceneManager::AwakeInit();
  CurrentHouse() = this;
  UpdateAudioLoadingState(true);
  UpdateControllState(true);
}

void House::PlauSneakyMusic(float volume) {
  music = AudioControllerBase::Play(std::vector<std::string>{"SNEAKY"})
              .Volume(volume)
              .Group(static_cast<int>(StreamGroup::MUSIC))
              .Loop(true)
              .Start();
}

void House::HideSimpleMusic() { music.Stop(kMusicFade); }

void House::OnStart() {
  // Started at the first start rather than at creation: a scene opened straight at launch is
  // created before the sound tables are read.
  PlauSneakyMusic(kSneakyVolume);
  if (!BufferManager::GetVar<bool>(BufferManagerVars::IsLevelCompleted, false)) {
    // The pig begins the story by itself; the test switches jump ahead.
    if (testBathroom && !OnStartBathroom.Empty()) {
      SetActive(PirtaRoomSet, false);
      SetActive(Bathroom, true);
      OnStartBathroom();
    }
    // Enters through the bathroom's closing sequence, so OnStartSleep comes 3.5 seconds later with
    // the room's props already shown.
    if (testSleep && !OnStartSleep.Empty()) StartTask(WaitAndEndBathroomLevel());
    return;
  }
  HideSimpleMusic();
  SetActive(Chair, true);
  SetActive(Lamp, true);
  Darkness(kRevisitDarkness, 1);
  DelayedCallHandler::Invoke([] { AudioControllerBase::PlayVoice("m-10"); }, kRevisitLineDelay);
  StartTask(EndGame());
  Raise(OnStartSleepState);
}

void House::OnDestroy() {
  GameSceneManager::OnDestroy();
  // A newer house may have registered already; its entry must survive the old one's end.
  if (CurrentHouse().Get() == this) CurrentHouse().Reset();
}

void House::OnToGramophoneEndAnimEvent() { Raise(OnActivateGramophone); }

void House::PirtaStartGramophone() {
  HideSimpleMusic();
  Raise(OnStartGramophone);
}

void House::ClickOnGramopone(int value) {
  if (!OnClickOnGramopone.Empty()) OnClickOnGramopone(value);
}

void House::EndGramophone() {
  // WaitAndEndLevel hides the room but doesn't show the bathroom, so it has to be switched on
  // here, before the pig walks off.
  SetActive(Bathroom, true);
  Raise(OnEndGramophone);
}

void House::EndLevel() { StartTask(WaitAndEndLevel()); }

Task House::WaitAndEndLevel() {
  co_await Seconds(kToBathroomWait);
  Darkness(1, kFadeSpeed);
  co_await Seconds(kDarkHold);
  SetActive(Tovelino, false);
  co_await Seconds(kDarkHold);
  Darkness(0, kFadeSpeed);
  SetActive(PirtaRoomSet, false);
  SetActive(Tovelino, true);
  // The pig is active again before this event, whose handler starts its clips and tasks, 4 seconds
  // after EndLevel.
  Raise(OnStartBathroom);
}

void House::StartDragBathItems() { Raise(OnStartDragBathItems); }

void House::LeftDragBathItem() {
  Raise(OnWrongDragBathItem);
  Raise(OnStartDragBathItems);
}

void House::CompleteDragBathItem(bool isShampoo) {
  // The counts go up before the event, because the pig compares currentShampoo to tell sponge from
  // shampoo. With allBathItemsCount 2, the second right item also ends the step and starts the
  // long bubbles; isReadyBathItems keeps later calls from ending it again.
  ++currentBathItems;
  if (isShampoo) ++currentShampoo;
  Raise(OnRightDragBathItem);
  if (currentBathItems == allBathItemsCount && !OnEndDragBathItems.Empty() && !isReadyBathItems) {
    OnEndDragBathItems();
    StartTask(WAITFORNEXTINTERACT());
  }
}

Task House::WAITFORNEXTINTERACT() {
  co_await Seconds(kBubblesAfterItems);
  Raise(OnStartBubbles);
  // Set after the event, so that the bubbles of the items' end still rise and can be popped.
  isReadyBathItems = true;
  co_await Seconds(kBubblesRise);
  Raise(OnEndBubbles);
  // Reset 10 seconds after the last item, right after the event that brings the pig back, so the
  // towels count from 0 up to 2.
  allBathItemsCount = 2;
  currentBathItems = 0;  // from now on the towels
}

void House::StartBubbles() { Raise(OnStartBubbles); }
void House::EndBubbles() { Raise(OnEndBubbles); }
void House::StartTowel() { Raise(OnStartTowel); }

void House::EndTowel() {
  Raise(OnDragTowel);
  ++currentBathItems;
  // The first towel makes the count 1 and gets a nod; the second makes it 2 and ends the bath.
  if (currentBathItems == allBathItemsCount) Raise(OnEndTowel);
}

void House::EndBathroomLevel() { StartTask(WaitAndEndBathroomLevel()); }

Task House::WaitAndEndBathroomLevel() {
  SetActive(PirtaRoomSet, true);
  SetActive(Chair, true);
  SetActive(Book, true);
  SetActive(Lamp, true);
  co_await Seconds(kToRoomWait);
  Darkness(1, kFadeSpeed);
  co_await Seconds(kToRoomDark);
  // Raised before the darkness lifts, so the pig's move to the chair isn't seen.
  Raise(OnStartSleep);
  Darkness(0, kFadeSpeed);
}

void House::IdleChair() { Raise(OnIdleChair); }
void House::TakeBook() { Raise(OnTakeBook); }
void House::ClickOnBook() { Raise(OnClickOnBook); }
void House::ClickedAllBook() { Raise(OnClickedAllBook); }
void House::TovelinoAwake() { Raise(OnAwake); }

void House::TurnOffGramophone() {
  Raise(OnTurnOffGramophone);
  StartTask(StartFlick());
}

Task House::StartFlick() {
  co_await Seconds(kFlickWait);
  // The lamp may already be off: its ending keeps its final phrase and its darkness.
  if (light_off_) co_return;
  AudioController::Release(StreamGroup::VOICE);
  SoundPresets::PlayLightsOffReminder(kLightsOffDelay, kLightsOffInterval);
  if (FadeCameraSprite* darkness = FadeCameraSprite::Instance())
    darkness->Flick(kFlickDelay, kFlickFrom, kFlickTo);
}

void House::TurnOffLight() {
  // Set first, so a StartFlick still waiting gives up. The reminder is stopped before the final
  // phrase so that they don't overlap, and a 5-second phrase leads to the scene switch after 7.
  light_off_ = true;
  GameSettingsCustom::SetLevelComplete();
  Darkness(kEndDarkness, kFadeSpeed);
  SoundPresets::StopLigtsOffReminder();
  float length = SoundPresets::PlaySceneFinalPhrase();
  StartTask(LoadSceneLocations(length));
}

Task House::EndGame() {
  co_await Seconds(kRevisitStay);
  SceneLoader::SwitchToScene(Scenes::SceneLocations, -1);
}

Task House::LoadSceneLocations(float delay) {
  co_await Seconds(delay + kAfterFinalPhrase);
  SceneLoader::SwitchToScene(Scenes::SceneLocations, -1);
}

// Doesn't register with CurrentHouse, so House::Instance keeps whatever it held before.
void SceneManager_Bathroom::AwakeInit() {
  GameSceneManager::AwakeInit();
  UpdateAudioLoadingState(true);
  AudioControllerBase::PlayMusic("UAZ_Background_1", kMusicVolume, true);
  UpdateControllState(true);
}

}  // namespace engine
