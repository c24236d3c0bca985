/*
 * Runs the yard's story as a chain of short steps, with timed stretches written as coroutines and
 * the rest driven by calls from outside and by voice lines that finish. Each step usually moves
 * the camera, speaks a line and sets the dog going, and the story then waits until the next step
 * is called. The walk numbers must be right before the dog sets off, because the camera state is
 * named from them at that moment. Coroutines are started through `Run`, which records their ids so
 * that a later step can cut them short; delayed calls and voice callbacks are not on that list, so
 * those that touch the yard hold a `Ref` and test it first.
 */
#include "locations/girl_house/dog_yard/dog_yard_story.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/sound/audio_controller.h"
#include "content/sound/audio_controller_base.h"
#include "engine/core/random.h"
#include "framework/scenes/buffer_manager.h"
#include "framework/scenes/scene_loader.h"
#include "framework/services/delayed_call_handler.h"
#include "game/audio/audio_utils.h"
#include "game/audio/sound_presets.h"
#include "game/progress/game_settings_custom.h"
#include "game/scene/fade_camera_sprite.h"
#include "locations/girl_house/dog_yard/dog.h"
#include "locations/girl_house/dog_yard/yard_camera.h"

namespace engine {

namespace {

using Yard = SceneManager_PirtaHome_Dog;

// The slot behind `instance()`. `AwakeInit` fills it, and either `SwitchOffLamp` or `OnDestroy`
// empties it, whichever comes first.
Ref<Yard>& CurrentYard() {
  static Ref<Yard> yard;
  return yard;
}

constexpr const char* kMusic = "GameBackground";
constexpr float kLoseLineDelay = 1;
constexpr float kSelectHoleWait = 1;
constexpr float kBoneLinePause = 3;
constexpr float kPlateLineDelay = 1;
constexpr float kPlateSecondLineDelay = 3;
constexpr float kLampLinePause = 3;
constexpr float kLampRemindFrom = 5;
constexpr float kLampRemindTo = 10;
constexpr float kHomeLinePause = 1;
constexpr float kSleepyLineDelay = 1;
constexpr float kNightFade = 5;
constexpr float kBrightenFade = 3;
constexpr float kAsleepLineDelay = 2;
constexpr float kBeforeLampOff = 8;
constexpr float kLightsOffDelay = 5;
constexpr float kLightsOffInterval = 10;
constexpr float kFlickDelay = 0.2f;
constexpr float kFlickTo = 0.15f;

// Speaks several lines as one sequence on the voice group. The returned sound stands for the whole
// sequence, so `StartGame` can wait out both of its lines with one `TimeLeft()`.
PlayingSound Queue(std::vector<std::string> lines, std::vector<float> pauses, Action on_complete) {
  return AudioControllerBase::Play(lines)
      .Group(static_cast<int>(StreamGroup::VOICE))
      .Intervals(std::move(pauses))
      .OnComplete(std::move(on_complete))
      .Start();
}

// Uses no yard state, so delayed calls can run it without capturing the yard.
void Say(const std::string& line) { AudioControllerBase::PlayVoice(line, 1, false); }

}  // namespace

Yard* Yard::instance() { return CurrentYard().Get(); }

void Yard::AwakeInit() {
  GameSceneManager::AwakeInit();
  CurrentYard() = this;
  UpdateAudioLoadingState(true);
  UpdateControllState(true);
}

// A revisit returns before the dog's events are hooked up and leaves `cameraState` at Default, so
// taps on the holes do nothing. On a first visit the hooks may come after `StartGame` is run,
// since that sequence waits 5.1 seconds before it does anything.
void Yard::OnStart() {
  if (BufferManager::GetVar<bool>(BufferManagerVars::IsLevelCompleted, false)) {
    if (dog) dog->Sleep();
    PlayCamera("firstIdle");
    AudioUtils::HideSimpleMusic();
    DelayedCallHandler::Invoke([] { Say("m-10"); }, kRevisitLineDelay);
    Run(LoadSceneLocations(kRevisitStay));
    return;
  }
  // Started here rather than at creation: the sounds of a scene are ready only once it has
  // been made, and a revisit has no music.
  AudioControllerBase::PlayMusic(kMusic, kMusicVolume, true);
  Run(StartGame());
  PlayCamera("firstIdle");
  cameraState = CameraState::Default;
  if (dog) {
    dog->OnStartPathMoving.Add(this, &Yard::Dog_OnStartPathMoving);
    dog->OnEndPathMoving.Add(this, &Yard::Dog_OnEndPathMoving);
  }
}

void Yard::OnDestroy() {
  GameSceneManager::OnDestroy();
  // The lights-off line runs on a host that outlives the yard: the map must not hear it.
  SoundPresets::StopLigtsOffReminder();
  // Clears the slot only if it still holds this yard: it may be empty already after
  // `SwitchOffLamp`, or hold another yard that has registered since.
  if (CurrentYard().Get() == this) CurrentYard().Reset();
}

// Drops the ids of finished tasks before adding the new one, so the list does not grow with every
// reminder and walk.
TaskScheduler::TaskId Yard::Run(Task task) {
  std::erase_if(tasks_, [](TaskScheduler::TaskId id) { return !TaskScheduler::Get().IsRunning(id); });
  TaskScheduler::TaskId id = StartTask(std::move(task));
  tasks_.push_back(id);
  return id;
}

// Until the walk home ends `sleep_` is 0, the id of no bedtime sequence, so up to then this stops
// everything started through `Run`.
void Yard::StopAllTasksButSleep() {
  for (TaskScheduler::TaskId id : tasks_)
    if (id != sleep_) StopTask(id);
  std::erase_if(tasks_, [this](TaskScheduler::TaskId id) { return id != sleep_; });
}

void Yard::PlayCamera(const std::string& state) {
  if (CameraAnim) CameraAnim->Play(state);
}

void Yard::SetCameraTrigger(const std::string& trigger) {
  if (CameraAnim) CameraAnim->SetTrigger(trigger);
}

void Yard::PlayClickSound() { AudioController::PlaySound("click_sound", StreamGroup::FX, 1, false); }

Task Yard::StartGame() {
  co_await Seconds(kOpeningWait);
  PlayingSound line = AudioControllerBase::PlayVoice("m-80", 1, false);
  co_await Seconds(line.TimeLeft());
  if (dog) dog->Bark();
  co_await Seconds(kAfterBark);
  line = AudioControllerBase::PlayVoice("m-81", 1, false);
  co_await Seconds(line.TimeLeft());
  if (dog) dog->BarkAgree();
  line = Queue({"m-82", "m-83"}, {}, nullptr);
  co_await Seconds(line.TimeLeft());
  if (dog) dog->StartSearching();
}

// The first walk counts as 1 and plays "DogMoving_0-1". If the child then picks hole 3, the next
// plays "DogMoving_1-3".
void Yard::Dog_OnStartPathMoving() {
  ++CompletePathCount;
  PlayCamera("DogMoving_" + std::to_string(PathFrom) + "-" + std::to_string(PathTo));
}

// The place reached becomes the start of the next walk, while `PathTo` keeps the hole's number for
// the reminder and for `StartDigging`.
void Yard::Dog_OnEndPathMoving() {
  PathFrom = PathTo;
  Run(RemindDigging());
  cameraState = CameraState::Wait4StartDigging;
}

// Gives the visual hint after 5 seconds and the first spoken one after 10, then one every 5
// seconds. It never ends by itself: the tap that starts the digging stops it.
Task Yard::RemindDigging() {
  co_await Seconds(kRemindPeriod);
  OnRemindDigging(PathTo);
  Ref<GameCharacter_Dog> barker = dog;
  for (;;) {
    co_await Seconds(kRemindPeriod);
    std::string line = "m-" + std::to_string(Random::Range(85, 87));
    Queue({line}, {}, [barker] {
      if (barker) barker->Bark();
    });
  }
}

// One tap counts once, because the state falls back to Default at the end and further taps are
// ignored until a later step opens a new wait. While the dog waits to dig, `holeIndex` is not
// looked at: he digs where he stands.
void Yard::ClickOnDigHole(int holeIndex) {
  switch (cameraState) {
    case CameraState::Wait4StartDigging:
      PlayClickSound();
      StopAllTasksButSleep();
      if (dog) dog->StartDigging();
      break;
    case CameraState::Wait4SelectHole:
      PlayClickSound();
      OnHideTutorial();
      PlayCamera("DogMoving_" + std::to_string(PathFrom));
      PathTo = holeIndex;
      if (dog) dog->StartSearching();
      break;
    case CameraState::Default:
      break;
  }
  cameraState = CameraState::Default;
}

void Yard::StartDigging() {
  // Must come before `PathTo` is reset below, since listeners need the number of the hole being
  // dug.
  OnStartDigging(PathTo);
  // With `pathCount` 5, walks 1 to 4 skip this; on the fifth the next walk is aimed at place 0.
  if (CompletePathCount >= pathCount) {
    PathTo = 0;
    if (dog) dog->Happy();
  }
}

void Yard::EndPartDigging() {
  OnEndPartDiggingEvent(CompletePathCount);
  AudioController::PlaySound("new_toy", StreamGroup::FX, 1, false);
  if (CompletePathCount == pathCount && dog) dog->ShowBone();
}

void Yard::OnEndDigging() {
  // The last hole has no losing sound and no new choice; the story goes on through the dog's happy
  // reaction instead.
  if (CompletePathCount >= pathCount) return;
  AudioController::PlaySound("lose_sound", StreamGroup::FX, 1, false);
  Ref<Yard> self(this);
  DelayedCallHandler::Invoke(
      [self] {
        if (!self) return;
        std::string line = "m-" + std::to_string(Random::Range(88, 90));
        AudioControllerBase::PlayVoice(line, 1, false).OnComplete([self] {
          if (!self) return;
          if (self->dog) self->dog->Bark();
          self->Run(self->GoToSelectHole());
        });
      },
      kLoseLineDelay);
}

// The spoken prompt is due at about the same time as the choice opens, two seconds after the
// start. `cameraState` changes only here, so earlier taps have no effect.
Task Yard::GoToSelectHole() {
  co_await Seconds(kSelectHoleWait);
  DelayedCallHandler::Invoke([] { Say("m-91"); }, kSelectHoleWait);
  co_await Seconds(kSelectHoleWait);
  OnEndDiggingEvent(CompletePathCount);
  PlayCamera("SelectHole");
  cameraState = CameraState::Wait4SelectHole;
  OnShowTutorial();
}

void Yard::StartHappyReaction() {
  PathTo = 0;
  AudioController::PlaySound("complete_sound", StreamGroup::FX, 1, false);
  Run(FindStone());
}

Task Yard::FindStone() {
  if (dog) dog->ShowBone();
  Say("m-83_1");
  co_await Seconds(kBoneLinePause);
  Say("m-92");
}

// Each stage starts from the end of the one before: 1 second, the first line, a bark, 3 seconds,
// the second line, then the walk. The numbers 6 and 7 are set by hand because no hole was tapped
// to choose them.
void Yard::StartInteractWithPlate() {
  Ref<Yard> self(this);
  DelayedCallHandler::Invoke(
      [self] {
        AudioControllerBase::PlayVoice("m-93", 1, false).OnComplete([self] {
          if (!self) return;
          if (self->dog) {
            self->dog->isDigging = false;
            self->dog->BarkAgree();
          }
          DelayedCallHandler::Invoke(
              [self] {
                AudioControllerBase::PlayVoice("m-94", 1, false).OnComplete([self] {
                  if (!self) return;
                  self->PathFrom = 6;
                  self->PathTo = 7;
                  if (self->dog) self->dog->TakePlate();
                  self->PlayCamera("DogMoving_6-7");
                });
              },
              kPlateSecondLineDelay);
        });
      },
      kPlateLineDelay);
}

void Yard::EndMovingToDark() {
  Ref<Yard> self(this);
  Queue({"m-95", "m-96"}, {kLampLinePause, kLampLinePause}, [self] {
    if (!self) return;
    // The id is kept so that `ClickOnLamp` can stop this endless reminder alone.
    self->remind_lamp_ = self->Run(self->RemindLamp());
    self->PlayCamera("ShowLamp");
    self->OnWaitTurnOnLight();
  });
}

// Waits a fresh random 5 to 10 seconds before each line, and alternates the two, beginning with
// "m-96".
Task Yard::RemindLamp() {
  for (bool first = true;; first = !first) {
    co_await Seconds(Random::Range(kLampRemindFrom, kLampRemindTo));
    Say(first ? "m-96" : "m-97");
  }
}

void Yard::ClickOnLamp() {
  PathFrom = 7;
  PathTo = 8;
  StopTask(remind_lamp_);
  PlayCamera("Well_01");
  if (dog) dog->GoToWell();
}

void Yard::EndMovingToWell() { OnWaitClickWell(); }

void Yard::CameraToBucket() { SetCameraTrigger("ToBucket"); }

void Yard::StartDrinking(int count) {
  if (dog) dog->KolodecVoda(count);
}

void Yard::EndInteractWithWell() {
  SetCameraTrigger("VidroDown");
  if (dog) dog->VidroDown();
}

// The walk starts at once and the lines play over it, so either may finish first.
void Yard::EndInteractWithBucket() {
  PathFrom = 8;
  PathTo = 9;
  if (dog) dog->GoFromWell();
  PlayCamera("GoHome");
  Ref<Yard> self(this);
  Queue({"m-102", "m-101"}, {0, kHomeLinePause}, [self] {
    if (!self) return;
    // The walk home may have ended before these lines: the dog is then being put to bed, and
    // that sequence must run on to the lantern.
    self->StopAllTasksButSleep();
    DelayedCallHandler::Invoke([] { Say("m-103"); }, kSleepyLineDelay);
  });
}

void Yard::EndMovingFromWell() {
  if (FadeCameraSprite* darkness = FadeCameraSprite::Instance()) darkness->FadeSetA(1, kNightFade);
  // Remembered so that `StopAllTasksButSleep`, called when the lines of the walk home end, spares
  // this sequence.
  sleep_ = Run(GoToSleep());
}

// Counted from the end of the walk: the dog lies down at 1 second, the picture starts to brighten
// at 2, the line comes at 4, and at 10 the camera shows the lamp and the wait for its tap begins.
Task Yard::GoToSleep() {
  co_await Seconds(1);
  if (dog) dog->Sleep();
  PlayCamera("firstIdle");
  co_await Seconds(1);
  if (FadeCameraSprite* darkness = FadeCameraSprite::Instance()) darkness->FadeSetA(0, kBrightenFade);
  DelayedCallHandler::Invoke([] { Say("m-104"); }, kAsleepLineDelay);
  co_await Seconds(kBeforeLampOff);
  PlayCamera("ShowLamp");
  OnWaitTurnOffLight();
  SoundPresets::PlayLightsOffReminder(kLightsOffDelay, kLightsOffInterval);
  if (FadeCameraSprite* darkness = FadeCameraSprite::Instance()) darkness->Flick(kFlickDelay, 0, kFlickTo);
}

void Yard::SwitchOffLamp() {
  SoundPresets::StopLigtsOffReminder();
  GameSettingsCustom::SetLevelComplete();
  // From here `instance()` gives null, so anything that looks the yard up finds the story over.
  // The object itself lives on, and the task below still runs on it until the scene changes.
  if (CurrentYard().Get() == this) CurrentYard().Reset();
  float length = SoundPresets::PlaySceneFinalPhrase();
  // The phrase's own length is added to the wait, so the map loads 2 seconds after it ends.
  Run(LoadSceneLocations(length + kAfterFinalPhrase));
}

Task Yard::LoadSceneLocations(float after) {
  co_await Seconds(after);
  SceneLoader::SwitchToScene(Scenes::SceneLocations, -1);
}

}  // namespace engine
