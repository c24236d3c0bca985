/*
 * Runs the kitchen episode as a chain of steps that the props and the hare call through Instance;
 * a step changes counts or flags and raises events for its listeners. Both carrot counts must
 * reach 0 before the child is asked to close the fridge, the toy count gates the hat, and the hat
 * gates the lamp. Waiting is done in tasks: the periodic prompts, the camera moves and the delayed
 * change of scene. OnStart chooses between this chain and the short revisit by the
 * IsLevelCompleted variable.
 */
#include "locations/bear_house/kitchen/kitchen_story.h"

#include <string>
#include <utility>
#include <vector>

#include "content/sound/audio_controller.h"
#include "content/sound/audio_controller_base.h"
#include "engine/core/log.h"
#include "engine/core/rotation.h"
#include "engine/core/time.h"
#include "framework/scenes/buffer_manager.h"
#include "framework/scenes/scene_loader.h"
#include "framework/services/delayed_call_handler.h"
#include "game/audio/audio_utils.h"
#include "game/audio/sound_presets.h"
#include "game/progress/game_settings_custom.h"
#include "game/scene/fade_camera_sprite.h"
#include "locations/move_towards.h"
#include "services/ads/ads_manager.h"

namespace engine {

namespace {

using Kitchen = SceneManager_GrumokHouse_FirstFlour_Kitchen;

// A static inside a function is built on first use, so it doesn't depend on the order in which
// globals of different files are initialised.
Ref<Kitchen>& CurrentKitchen() {
  static Ref<Kitchen> kitchen;
  return kitchen;
}

constexpr const char* kMusic = "UAZ_Background_1";
constexpr float kMusicFade = 2;
constexpr float kCloseRemindDelay = 5;
constexpr float kCloseRemindInterval = 10;
constexpr float kLightsOffDelay = 2;
constexpr float kLightsOffInterval = 10;
constexpr float kFlickDelay = 0.1f;
constexpr float kFlickFrom = 0;
constexpr float kFlickTo = 0.15f;

}  // namespace

Kitchen* Kitchen::Instance() { return CurrentKitchen().Get(); }

void Kitchen::AwakeInit() {
  GameSceneManager::AwakeInit();
  // The hare and the toys use Instance unchecked in their OnCreate, so it has to be set this
  // early.
  CurrentKitchen() = this;
  CanToyRemindHelper = true;
  UpdateAudioLoadingState(true);
}

void Kitchen::OnStart() {
  if (!BufferManager::GetVar<bool>(BufferManagerVars::IsLevelCompleted, false)) {
    UpdateControllState(true);
    StartTask(Remind());
    StartClearRemind1();
    music_ = AudioControllerBase::Play(std::vector<std::string>{kMusic})
                 .Group(static_cast<int>(StreamGroup::MUSIC))
                 .Volume(kMusicVolume)
                 .Loop(true)
                 .Start();
    return;
  }
  HideMusic();
  if (TargetCameraPosLast) {
    CameraRig().SetPosition(TargetCameraPosLast->GetTransform().Position());
    CameraRig().SetEuler(TargetCameraPosLast->GetTransform().Euler());
  }
  if (FadeCameraSprite* darkness = FadeCameraSprite::Instance()) darkness->FadeSetA(kRevisitDarkness, 1);
  DelayedCallHandler::Invoke([] { AudioControllerBase::PlayVoice("m-10"); }, kRevisitLineDelay);
  StartTask(EndGame());
}

void Kitchen::OnDestroy() {
  GameSceneManager::OnDestroy();
  // Clears the reference only if it still points here; a newer kitchen may have registered itself
  // before this one is destroyed.
  if (CurrentKitchen().Get() == this) CurrentKitchen().Reset();
}

Transform& Kitchen::CameraRig() const {
  Object* parent = GetObject().Parent();
  return parent ? parent->GetTransform() : GetTransform();
}

void Kitchen::HideMusic() {
  if (music_.IsLive()) music_.Stop(kMusicFade);
}

void Kitchen::StartClearRemind1() {
  clear_remind1_.Stop();
  clear_remind1_ = AudioControllerBase::Play(std::vector<std::string>{"m-24", "m-25"})
                       .Group(static_cast<int>(StreamGroup::VOICE))
                       .Start();
  // The flag is raised only when the sound really started, so a line that failed to play doesn't
  // count as spoken for OnEndEatCarrot.
  if (clear_remind1_.IsLive()) clear_remind1_started_ = true;
}

void Kitchen::StartClearTreshRemind() {
  clear_tresh_remind_ = AudioControllerBase::PlayVoice("m-27");
  if (clear_tresh_remind_.IsLive()) clear_tresh_started_ = true;
}

Task Kitchen::Remind() {
  for (;;) {
    co_await Seconds(kRemindPeriod);
    NotActiveTimeLoop();
  }
}

void Kitchen::NotActiveTimeLoop() {
  if (_AllCarrotCount == 0 && _EatenCarrotCount == 0) return;
  // A waiting top takes precedence over carrots still lying about: counts of 2 carrots and 0 tops
  // repeat the opening lines, while 2 and 1 ask for the leftovers.
  if (_EatenCarrotCount <= 0) {
    StartClearRemind1();
  } else {
    StartClearTreshRemind();
  }
}

void Kitchen::OpenRefrigerator() {
  refrigerator_open_ = true;
  OnOpenRefrigirator();
}

void Kitchen::CollectCarrot(Object* dragged_object, bool is_on_door) {
  // A carrot is stored only when the fridge is open and it was not dropped on the door. Dropped on
  // the shut door it brings the "m-26" hint, unless the opening lines are still playing. The other
  // combinations change nothing.
  if (refrigerator_open_ && !is_on_door) {
    // The count drops before the event, because listeners read it. The check comes last, so that
    // OnCollectedCarrot reaches them after OnDraggedCarrot and has the final say on which marker
    // is timed.
    --_AllCarrotCount;
    OnDraggedCarrot(dragged_object);
    CheckIsCollected();
  } else if (is_on_door && !refrigerator_open_ && !clear_remind1_.IsPlaying()) {
    open_refregirator_remind_ = AudioControllerBase::Play(std::vector<std::string>{"m-26"})
                                    .Group(static_cast<int>(StreamGroup::VOICE))
                                    .AllowDuplicate(false)
                                    .Start();
    if (open_refregirator_remind_.IsLive()) open_refregirator_started_ = true;
  }
}

void Kitchen::EatCarrot() {
  IsEatingCarrot = true;
  OnEatCarrot();
}

void Kitchen::OnEndEatCarrot() {
  IsEatingCarrot = false;
  // Eating turns a carrot into a top: from 3 carrots and 0 tops the counts go to 2 and 1. The tops
  // fall again at the bucket, while _AllEatenCarrotCount only grows and ends the hunger at 3.
  ++_EatenCarrotCount;
  ++_AllEatenCarrotCount;
  --_AllCarrotCount;
  // Restarting the prompts makes their 10 seconds count from the end of this meal. StopAllTasks
  // isn't limited to Remind, so a task that must survive a meal can't simply be started on this
  // component.
  StopAllTasks();
  StartTask(Remind());
  if (clear_remind1_started_ && !clear_remind1_.IsPlaying() && !clear_tresh_started_ &&
      !open_refregirator_started_)
    StartClearTreshRemind();
  if (_AllEatenCarrotCount >= 3) IsHungry = false;
}

void Kitchen::MoveToTresh() {
  --_EatenCarrotCount;
  CheckIsCollected();
  OnMoveToTresh();
}

void Kitchen::CheckIsCollected() {
  if (_AllCarrotCount != 0 || _EatenCarrotCount != 0) return;
  clear_remind1_.Stop();
  open_refregirator_remind_.Stop();
  OnCollectedCarrot();
  AudioControllerBase::PlayVoice("m-28");
  StartCloseRefregiratorRemind();
}

void Kitchen::StartCloseRefregiratorRemind() {
  // The reminder may ask its condition after the kitchen is gone, so it holds a Ref that it can
  // test and not a bare this.
  Ref<Kitchen> self(this);
  AudioUtils::Remind(
      "m-29", kCloseRemindDelay, kCloseRemindInterval,
      [self] { return self && !self->IsRefrigeratorClosed(); }, StreamGroup::VOICE);
}

void Kitchen::StopCloseRefregiratorRemind() { AudioUtils::StopRemind(); }

void Kitchen::CloseRefrigerator() {
  clear_tresh_remind_.Stop();
  // Has to be stopped by hand: the reminder's condition looks at refrigerator_closed_, which is
  // set only when the first camera move ends.
  StopCloseRefregiratorRemind();
  OnCloseRefrigirator();
  first_move_ended_ = false;
  first_move_ = StartTask(MoveToPos(
      TargetCameraPos, kFridgeSpeed, kFridgeTurnSpeed, [this] { EndFirstMove(); }, 0));
}

void Kitchen::EndFirstMove() {
  // Both the camera's arrival and ClearToy can end the move; the flag lets the banner and the
  // closed state happen once. The closed state is also what lets toys be tapped on the Easy skill.
  if (first_move_ended_) return;
  first_move_ended_ = true;
  Log::Info("Show Banner");
  AdsManager::ShowSmallBanner(platform::BannerPosition::BottomRight);
  refrigerator_closed_ = true;
}

Task Kitchen::MoveToPos(Ref<Object> target, float speed_pos, float speed_rotation,
                        std::function<void()> on_move_end, float delay) {
  co_await Seconds(delay);
  for (;;) {
    // If the target is gone the move ends without calling on_move_end.
    if (!target) break;
    Transform& rig = CameraRig();
    const Transform& goal = target->GetTransform();
    // Position and angles travel at their own speeds, and arrival needs both. At 0.2 units and
    // 7.75 degrees a second, 2 units take 10 s and 31 degrees take 4 s, so the move ends after 10
    // s.
    if (Approximately(rig.Euler(), goal.Euler()) && Approximately(rig.Position(), goal.Position())) {
      clear_toys_remind_ = AudioControllerBase::Play(std::vector<std::string>{"m-21", "m-30"})
                               .Group(static_cast<int>(StreamGroup::VOICE))
                               .Intervals({kMoveEndPause, kMoveEndPause})
                               .Start();
      if (on_move_end) on_move_end();
      break;
    }
    float dt = Time::Delta();
    rig.SetPosition(MoveTowards(rig.Position(), goal.Position(), speed_pos * dt));
    // Each angle travels its plain difference: the stations never lie across 0 degrees.
    rig.SetEuler(MoveTowardsEach(rig.Euler(), goal.Euler(), speed_rotation * dt));
    co_await NextFrame();
  }
}

void Kitchen::Drum() { OnDrum(); }

void Kitchen::ClearToy() {
  --_AllToysCount;
  OnToyInteract();
  // With no listener on OnAllToysCleared the second camera move doesn't start either.
  if (_AllToysCount != 0 || OnAllToysCleared.Empty()) return;
  clear_toys_remind_.Stop();
  // The last toy may come while the first move still runs (toys can be dragged during it):
  // that move ends here, as if it had arrived, so that only one move pulls at the rig.
  if (first_move_ != 0 && !first_move_ended_) {
    StopTask(first_move_);
    EndFirstMove();
  }
  StartTask(MoveToPos(TargetCameraPosLast, kToysSpeed, kToysTurnSpeed, {}, kToysMoveDelay));
  OnAllToysCleared();
  AdsManager::HideSmallBanner();
}

bool Kitchen::CylinderClick() {
  // A tap before the toys are put away is refused, and the false result tells the caller so.
  if (_AllToysCount != 0) return false;
  clear_toys_remind_.Stop();
  AudioControllerBase::PlayVoice("m-31");
  cylinder_clicked_ = true;
  OnCylinderClick();
  return true;
}

void Kitchen::HideInCylinder() {
  // The hare may vanish after the lamp was already switched off: the ending keeps its quiet.
  if (lamp_off_) return;
  SoundPresets::PlayLightsOffReminder(kLightsOffDelay, kLightsOffInterval);
  if (FadeCameraSprite* darkness = FadeCameraSprite::Instance())
    darkness->Flick(kFlickDelay, kFlickFrom, kFlickTo);
}

void Kitchen::LampClick() {
  if (!cylinder_clicked_) return;
  GameSettingsCustom::SetLevelComplete();
  // Set before the reminder is stopped below, so that a late HideInCylinder can't start it again.
  lamp_off_ = true;
  if (FadeCameraSprite* darkness = FadeCameraSprite::Instance())
    darkness->FadeSetA(kEndDarkness, kEndFadeSpeed);
  SoundPresets::StopLigtsOffReminder();
  float length = SoundPresets::PlaySceneFinalPhrase();
  StartTask(LoadSceneLocations(length));
}

Task Kitchen::EndGame() {
  OnStartSleepState();
  co_await Seconds(kRevisitStay);
  SceneLoader::SwitchToScene(Scenes::SceneLocations, -1);
}

Task Kitchen::LoadSceneLocations(float length) {
  // Lets the phrase finish first: one of 4 s gives a wait of 6 s.
  co_await Seconds(length + kAfterFinalPhrase);
  SceneLoader::SwitchToScene(Scenes::SceneLocations, -1);
}

}  // namespace engine
