/*
 * Runs one visit to the upper floor, choosing its course from the stored picture step. Below the
 * picture count, the camera's overview clip and the girl's drawing start, and the clip's events
 * darken the screen and open the picture scene. At the full count, the girl and the bed are put in
 * place, and from then on taps and clip events call the steps one by one. The live script is held
 * in one static reference, and the step last read in another that outlives the scene.
 */
#include "locations/bear_house/upper_floor/upper_floor_story.h"

#include <string>
#include <vector>

#include "content/sound/audio_controller.h"
#include "content/sound/audio_controller_base.h"
#include "framework/scenes/buffer_manager.h"
#include "framework/scenes/scene_loader.h"
#include "locations/bear_house/upper_floor/upper_floor_girl.h"

namespace engine {

namespace {

using UpperFloor = SceneManager_GrumokHouse_SecondFlour_BeforeSleep;

constexpr const char* kMusic = "UAZ_Background_1";
constexpr const char* kFlashState = "Flash";

// AwakeInit fills this slot only when it is empty, and OnDestroy empties it only if it holds the
// script being destroyed, so a second script can neither take it over nor clear it.
Ref<UpperFloor>& CurrentUpperFloor() {
  static Ref<UpperFloor> script;
  return script;
}

// The picture step read at the last start of the upper floor. It lives outside the script, since
// the picture game reports a finished picture while the upper floor's scene is unloaded.
std::optional<int>& StepReadAtStart() {
  static std::optional<int> step;
  return step;
}

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

UpperFloor* UpperFloor::Instance() { return CurrentUpperFloor().Get(); }

void UpperFloor::SetNextPictureStep() {
  std::optional<int>& step = StepReadAtStart();
  // With no start of this scene to count from, the stored step is the base. The remembered value
  // itself is raised, so reports add up until the next start: read 1, then 2 after one report and
  // 3 after two.
  if (!step) step = BufferManager::GetVar<int>(BufferManagerVars::SecondFlourPictureStep, 0);
  *step += 1;
  BufferManager::SetVar(BufferManagerVars::SecondFlourPictureStep, *step);
  // OnEndAnimationAnimEvent picks the scene by the live copy, so a loaded script has to get the
  // new step too.
  if (UpperFloor* live = Instance()) live->_currentPicturesDone = *step;
}

void UpperFloor::AwakeInit() {
  GameSceneManager::AwakeInit();
  if (!Instance()) CurrentUpperFloor() = this;
}

void UpperFloor::OnStart() { StartTask(StartStory()); }

void UpperFloor::OnDestroy() {
  GameSceneManager::OnDestroy();
  StopSmeh();
  if (CurrentUpperFloor().Get() == this) CurrentUpperFloor().Reset();
}

void UpperFloor::PlayOwn(const char* state) {
  if (auto* animator = GetComponent<Animator>()) animator->Play(state);
}

Task UpperFloor::StartStory() {
  co_await Seconds(kStartDelay);
  AudioController::PlaySound("rain", StreamGroup::FX, kRainVolume, false);
  if (Fade) Fade->FadeSetA(0, kClearSpeed);
  _currentPicturesDone = BufferManager::GetVar<int>(BufferManagerVars::SecondFlourPictureStep, 0);
  StepReadAtStart() = _currentPicturesDone;
  if (_currentPicturesDone == 0) AudioControllerBase::PlayMusic(kMusic, kMusicVolume, true);

  // With three pictures, steps 0, 1 and 2 take this branch and end the story task here; step 3
  // goes on to the bed visit.
  if (_currentPicturesDone < _AllPicturesCount) {
    PlayOwn("Overview");
    StartTask(StartDrawing());
    co_return;
  }

  Show(Pencil, false);
  if (PirtaAnimation) {
    // Her last painting stays up on the easel while she is in bed.
    if (auto* girl = PirtaAnimation->GetComponent<GameCharacter_Pirta_SecondFlour>()) girl->ShowPainting();
    PirtaAnimation->Play("Idle_Bed");
    if (Object* parent = PirtaAnimation->GetObject().Parent())
      parent->GetTransform().SetLocalPosition(kGirlOnBed);
  }
  if (BedAnimation) {
    BedAnimation->Play("Idle");
    if (Object* parent = BedAnimation->GetObject().Parent()) {
      parent->GetTransform().SetPosition(kBedPlace);
      parent->GetTransform().SetEuler({0, 0, 0});
    }
  }
  co_await Seconds(kBedLineDelay);
  // The handle is kept so that EndPirtaRun can cut the line off.
  one_shot = AudioControllerBase::PlayVoice("m-52");
}

Task UpperFloor::StartDrawing() {
  co_await Seconds(kDrawDelay);
  // The first visit shows her drawing; later ones, with a picture done, show her painting.
  if (PirtaAnimation) PirtaAnimation->Play(_currentPicturesDone > 0 ? "Zhivopis" : "Idle_Draw");
}

void UpperFloor::OnCameraGoFadeAnimEvent() {
  if (FadeCameraSprite* darkness = FadeCameraSprite::Instance()) darkness->FadeSetA(1, 1);
}

void UpperFloor::OnEndAnimationAnimEvent() {
  // The number of pictures done selects the next one: after one picture, case 1 opens the second.
  // A fourth picture needs a new case here as well as a higher _AllPicturesCount, or the overview
  // would end without opening a scene.
  switch (_currentPicturesDone) {
    case 0:
      SceneLoader::SwitchToScene(Scenes::MiniGamePicture01, -1);
      break;
    case 1:
      SceneLoader::SwitchToScene(Scenes::MiniGamePicture02, -1);
      break;
    case 2:
      SceneLoader::SwitchToScene(Scenes::MiniGamePicture03, -1);
      break;
    default:
      break;
  }
}

void UpperFloor::SetNextPirtaClick() {
  if (PirtaAnimation) PirtaAnimation->Play("Jump");
  if (BedAnimation) BedAnimation->Play("Jump");
  ++_currentPirtaClick;
  // A new tap cuts off the laugh of the jump before it, waiting or playing. With three clicks, the
  // first two jumps get a laugh and the third gets none.
  StopSmeh();
  if (_currentPirtaClick < _AllPirtaClicks) StartSmeh(kLaughDelay);
}

void UpperFloor::CheckJumpCount() {
  // The count stays at its final value afterwards, so further jump events would pass this test
  // too. Clearing the event's handlers makes the news reach the girl and the bed only once.
  if (_currentPirtaClick != _AllPirtaClicks) return;
  OnPirtaClickDone();
  OnPirtaClickDone.Clear();
}

void UpperFloor::CameraFlashReaction() { PlayOwn("ReactionFlash"); }

void UpperFloor::StartLightning() {
  // Hiding it first makes the next line a real activation even if it was already shown.
  Show(Lightning2, false);
  Show(Lightning2, true);
  // Its flash plays again from the start each time the storm shows it.
  if (Lightning2)
    if (auto* flash = Lightning2->GetComponent<Animator>()) flash->Play(kFlashState, true);
  StartTask(FlickLight());
}

Task UpperFloor::FlickLight() {
  // The loop has no end of its own; EndLight stops it. One full on and off takes two periods, 0.2
  // s.
  for (;;) {
    if (LightningAnim) LightningAnim->SetActive(!LightningAnim->ActiveSelf());
    co_await Seconds(kFlickerPeriod);
  }
}

void UpperFloor::TurnOffMainLight() {
  Show(Lightning, true);
  Show(Lightning2, true);
  if (FadeCameraSprite* darkness = FadeCameraSprite::Instance()) darkness->SetA(0);
  Show(MainLight, false);
  Show(LightingLight, true);
}

void UpperFloor::EndLight() {
  PlayOwn("PirtaRun");
  // The flicker can be caught in either half, so LightningAnim is hidden only after its task has
  // stopped. A waiting laugh is stopped as well, and its id is zeroed by hand because the task can
  // no longer do it.
  StopAllTasks();
  smeh_looper = 0;
  Show(LightningAnim, false);
}

void UpperFloor::EndPirtaRun() {
  one_shot.Stop();
  BufferManager::SetVar(BufferManagerVars::LevelGrumokHouse, 2);
  SceneLoader::SwitchToScene(Scenes::SceneLocationGrumokHouseFirstFlour, -1);
}

void UpperFloor::StopSmeh() {
  // A laugh is either still waiting as a task or already a sound, so both are stopped. Id 0 means
  // that no task is waiting.
  if (smeh_looper != 0) StopTask(smeh_looper);
  smeh_looper = 0;
  smeh.Stop();
}

void UpperFloor::StartSmeh(float delay) { smeh_looper = StartTask(_StartSmeh(delay)); }

Task UpperFloor::_StartSmeh(float delay) {
  co_await Seconds(delay);
  smeh = AudioController::PlaySound("SMEH_01", StreamGroup::FX, 1, false);
  // The wait is over, so LaughPending turns false and a later StopSmeh deals with the sound alone.
  smeh_looper = 0;
}

}  // namespace engine
