/*
 * Keeps the order of the yard story. Props and the goat call its steps; each step updates the
 * counts, raises an event for whoever listens, and swaps the running reminder for the one that
 * fits what comes next. Reminders are endless tasks, so a step the child completes has to stop
 * them before another begins. Apples come first, and the fifth core unlocks the tree.
 */
#include "locations/girl_house/goat_yard/goat_story.h"

#include <string>
#include <vector>

#include "content/sound/audio_controller.h"
#include "content/sound/audio_controller_base.h"
#include "engine/core/time.h"

namespace engine {

namespace {

using Goat = SceneManager_PirtaHome_Goat;

Ref<Goat>& CurrentGoatYard() {
  static Ref<Goat> yard;
  return yard;
}

constexpr const char* kMusic = "UAZ_Background_1";
constexpr const char* kStations[] = {"toBucket", "toApples", "toTree", "toWater"};
// After "m-1", the apple prompts go round these for as long as the child waits.
constexpr const char* kApplePrompts[] = {"m-105", "m-106", "m-107"};

void Sound(const char* name, float volume = 1) {
  AudioController::PlaySound(name, StreamGroup::FX, volume, false);
}

}  // namespace

Goat* Goat::Instance() { return CurrentGoatYard().Get(); }

void Goat::AwakeInit() {
  GameSceneManager::AwakeInit();
  // Set here and not in OnStart, because the goat and the barriers look the yard up in their own
  // OnStart.
  CurrentGoatYard() = this;
  UpdateAudioLoadingState(true);
  UpdateControllState(true);
}

// The music waits for the first frame, when the sounds of a scene opened straight away are ready.
void Goat::OnStart() {
  AudioControllerBase::Play(std::vector<std::string>{kMusic})
      .Group(static_cast<int>(StreamGroup::MUSIC))
      .Volume(kMusicVolume)
      .Loop(true)
      .Start();
}

void Goat::OnDestroy() {
  GameSceneManager::OnDestroy();
  // Clears the reference only if it is still this yard, so a newer one that has taken its place is
  // kept.
  if (CurrentGoatYard().Get() == this) CurrentGoatYard().Reset();
}

void Goat::Camera(const char* station) {
  Animator* camera = CameraAnimator.Get();
  if (!camera) return;
  // Each station is a trigger whose transition glides there; a trigger left waiting would pull
  // the camera back later, so only the newest one stands.
  for (const char* s : kStations) camera->ResetTrigger(s);
  // If the camera already stands there, a trigger would be left waiting.
  if (camera->CurrentState().name != station) camera->SetTrigger(station);
}

void Goat::AppleClick() {
  StopReminders();
  Sound("click_sound");
  OnAppleClick();
}

void Goat::EndAppleFalling() { OnAppleEndFalling(); }

void Goat::EndEatingApple() {
  StartTask(RemindMoveToBucket());
  // The same core object serves every apple, so the place, turn and scale it was left with are
  // cleared before it is shown.
  if (Object* core = UsedApple.Get()) {
    Transform& t = core->GetTransform();
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalEuler({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
    core->SetActive(true);
  }
  OnEndEatingApple();
}

Task Goat::RemindMoveToBucket() {
  co_await Seconds(kBucketRemindDelay);
  Camera("toBucket");
  for (;;) {
    AudioControllerBase::PlayVoice("m-27");
    co_await Seconds(kBucketRemindInterval);
  }
}

void Goat::PutToBucket() {
  StopReminders();
  // The task waits 2 seconds before it reads canClickTree, so after the fifth core it already sees
  // the flag set below and turns the camera to the tree.
  StartTask(RemindClickApple(kAppleRemindDelay));
  OnPutToBucket();
  if (TweenAnimation* shake = BucketTween.Get()) shake->Restart();
  Sound("carrotBucket", kBucketDropVolume);
  ++collectedApples;
  if (collectedApples >= kApplesToCollect) {
    Sound("complete_sound");
    canClickTree = true;
    OnCollectedAllApples();
  }
}

Task Goat::RemindClickApple(float offset) {
  co_await Seconds(offset);
  Camera(canClickTree ? "toTree" : "toApples");
  AudioControllerBase::PlayVoice("m-1");
  // With an offset of 2, m-1 plays at 2 seconds, m-105 at 7, m-106 at 12, m-107 at 17 and m-105
  // again at 22, until StopReminders.
  for (size_t i = 0;; i = (i + 1) % std::size(kApplePrompts)) {
    co_await Seconds(kAppleRemindInterval);
    AudioControllerBase::PlayVoice(kApplePrompts[i]);
  }
}

void Goat::TreeClick() {
  if (!canClickTree) return;
  Sound("click_sound");
  // Locks the tree while the goat eats, so one tap gives one serving. EndLeaves unlocks it after
  // servings 1 to 3, and after the fourth it stays locked.
  canClickTree = false;
  StopReminders();
  OnTreeClick();
}

void Goat::EndLeaves() {
  ++collectedLeaves;
  if (collectedLeaves < kLeafServings) {
    canClickTree = true;
    StartTask(RemindClickApple(kAppleRemindDelay));
    return;
  }
  Sound("complete_sound");
  OnCollectedAllLeaves();
  Camera("toWater");
  StopReminders();
  StartTask(RemindClickOnBigBucket());
}

Task Goat::RemindClickOnBigBucket() { co_await Seconds(kBigBucketWait); }

void Goat::ClickBigBucket() {
  StopReminders();
  OnBigBucketClick();
}

// Passes the runner's stop on to the barriers, which cancel their pending light tasks.
void Goat::StopRunner() { OnStopRunner(); }

void Goat::RestartRunner() { OnRestartRunner(); }

}  // namespace engine
