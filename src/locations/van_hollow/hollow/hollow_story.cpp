/*
 * Runs the evening in the hollow as a chain of short tasks and of steps called from outside.
 * OnStart picks either the opening or the revisit; after the opening, the bucket, the photos, the
 * squirrels and the lamp call the public steps, which set flags, raise events and start or stop
 * the spoken reminders. StopAllTasks marks the turns of the story, so a step that starts a new
 * task must do so after that call. Sounds are held apart from tasks and have to be stopped on
 * their own.
 */
#include "locations/van_hollow/hollow/hollow_story.h"

#include <string>
#include <vector>

#include "content/sound/audio_controller.h"
#include "content/sound/audio_controller_base.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/video/movie_player.h"
#include "framework/scenes/buffer_manager.h"
#include "framework/scenes/scene_loader.h"
#include "framework/services/delayed_call_handler.h"
#include "game/audio/audio_utils.h"
#include "game/audio/sound_presets.h"
#include "game/core/game_user_activity_manager.h"
#include "game/effects/video_player_manager.h"
#include "game/progress/game_settings_custom.h"
#include "game/scene/fade_camera_sprite.h"
#include "locations/van_hollow/hollow/mushrooms_and_nuts.h"

namespace engine {

namespace {

using Hollow = SceneSquirrelHollowManager;

// A static inside a function is built at first use, so it does not depend on the order in which
// source files set up their globals.
Ref<Hollow>& CurrentHollow() {
  static Ref<Hollow> hollow;
  return hollow;
}

constexpr float kFlickDelay = 0.1f;
constexpr float kSleepFlickFrom = 0;
constexpr float kSleepFlickTo = 0.2f;
constexpr float kLampFlickFrom = 0.2f;
constexpr float kLampFlickTo = 0.4f;
constexpr int kLightsOffLines = 4;

const std::vector<std::string>& OpeningLines() {
  static const std::vector<std::string> lines{"m-24", "m-32", "m-34", "m-33"};
  return lines;
}

const std::vector<std::string>& PhotoLines() {
  static const std::vector<std::string> lines{"m-33", "m-35"};
  return lines;
}

FadeCameraSprite* Darkness() { return FadeCameraSprite::Instance(); }

bool ChildIsIdle() {
  return GameUserActivityManager::Exists() && GameUserActivityManager::Instance().UserNotActiveTime > 0;
}

}  // namespace

Hollow* Hollow::Instance() { return CurrentHollow().Get(); }

void Hollow::AwakeInit() {
  GameSceneManager::AwakeInit();
  CurrentHollow() = this;
  UpdateAudioLoadingState(true);
}

void Hollow::OnStart() {
  // The flag defaults to false, so a hollow with nothing saved plays the film and the opening.
  if (BufferManager::GetVar<bool>(BufferManagerVars::IsLevelCompleted, false)) {
    StartTask(Revisit());
    return;
  }
  if (VideoPlayerManager* films = VideoPlayerManager::Instance()) films->PlayVideo(kFilm);
  StartTask(Opening());
}

void Hollow::OnDestroy() {
  GameSceneManager::OnDestroy();
  // Clears the reference only while it still names this object. If a new hollow has already woken
  // and taken the place, its entry survives the old one's end.
  if (CurrentHollow().Get() == this) CurrentHollow().Reset();
}

// Counted from the film's end, input comes on after 2 s and the first spoken line after 2 + 3 = 5
// s.
Task Hollow::Opening() {
  // The film holds the game's time; the hollow wakes when it has run out.
  co_await While([] { return MoviePlayer::Get().IsPlaying(); });
  if (Object* camera = SceneCamera.Get())
    if (Animator* glide = camera->GetComponent<Animator>()) glide->Play("MoveToStartPos");
  if (FadeCameraSprite* darkness = Darkness()) darkness->FadeSetA(0, kOpeningFadeSpeed);
  AudioControllerBase::PlayMusic(kMusic, kMusicVolume, true);
  co_await Seconds(kControlDelay);
  SceneControlEnabled = true;
  UpdateControllState(true);
  startSoundsLooper = StartTask(StartSoundsLooper());
}

Task Hollow::StartSoundsLooper() {
  co_await Seconds(kOpeningLinesDelay);
  Ref<Hollow> self(this);
  _startSoundItem = AudioControllerBase::Play(OpeningLines())
                        .Group(static_cast<int>(StreamGroup::VOICE))
                        .OnComplete([self] {
                          // Both handlers belong to the same end of playback: one lets go of the
                          // opening lines, the other starts the bucket reminders. `self` is tested
                          // because the sound may outlast the scene.
                          if (self) self->ClearStartSounds();
                        })
                        .OnComplete([self] {
                          if (self) self->ClipsPlayFinish();
                        })
                        .Start();
  // The wait is over, so the id is dropped; ClearStartSounds then has no finished task to stop.
  startSoundsLooper = 0;
}

void Hollow::ClearStartSounds() {
  if (startSoundsLooper != 0) StopTask(startSoundsLooper);
  startSoundsLooper = 0;
  _startSoundItem.Stop();
}

void Hollow::ClipsPlayFinish() {
  if (BucketLooper != 0) StopTask(BucketLooper);
  BucketLooper = StartTask(PlayBucketSound(kBucketRemindPeriod));
}

// Flags are looked at once a pass, before the wait. The first reminder comes 12 s after the loop
// starts; the next wait begins when the line has been spoken.
Task Hollow::PlayBucketSound(float start_delay) {
  for (;;) {
    if (AllInBucket || InClearPhotoActionState) co_return;
    co_await Seconds(start_delay);
    // A task of its own, so the arrow's 15 s do not hold up the voice: it shows 12 + 15 = 27 s
    // after the loop starts. Stopping BucketLooper does not stop it.
    StartTask(ShowHelperLater());
    _bucketSoundItem = AudioControllerBase::PlayVoice("m-34");
    co_await _bucketSoundItem.UntilDone();
    UpdateClipsState();
  }
}

Task Hollow::ShowHelperLater() {
  co_await Seconds(kHelperDelay);
  ShowHelper(true);
  AudioController::PlaySound("openHelpPanel", StreamGroup::FX, 1, false);
}

void Hollow::UpdateClipsState() {
  if (AllInBucket) {
    if (BucketLooper != 0) StopTask(BucketLooper);
    BucketLooper = 0;
    _bucketSoundItem.Stop();
  }
  if (AllPhotoClear) _photosSoundItem.Stop();
}

void Hollow::ShowHelper(bool shown) {
  // The arrow must be active before it is aimed, since PointHelperAtItems returns at once for a
  // hidden one.
  if (Object* helper = HelperMushrooms.Get()) helper->SetActive(shown);
  if (shown) PointHelperAtItems();
}

void Hollow::PointHelperAtItems() {
  Object* helper = HelperMushrooms.Get();
  if (!helper || !helper->ActiveSelf()) return;
  const Scene* scene = GetObject().GetScene();
  std::vector<HollowBucketItem*> items;
  for (size_t i = 0; scene && i < scene->RootCount(); ++i) scene->Root(i)->GetComponentsInChildren(items);
  if (items.empty()) return;  // nothing to point at: the arrow keeps its own place
  for (const HollowBucketItem* item : items) {
    if (item->IsInBucket()) continue;
    helper->GetTransform().SetPosition(item->GetTransform().Position() + glm::vec3(0, kHelperHeight, 0));
    return;
  }
  helper->SetActive(false);
}

// The flag goes up first, so the event's listeners and the bucket loop already see the bucket as
// full. StopAllTasks comes after the event and would also end a task that a listener had just
// started on this object.
void Hollow::AllItemsOnBucket() {
  AllInBucket = true;
  ClearStartSounds();
  if (BucketLooper != 0) StopTask(BucketLooper);
  BucketLooper = 0;
  _bucketSoundItem.Stop();
  OnAllItemsOnBucket();
  AudioControllerBase::PlayVoice("m-22");
  // Pending hint passes go too, so the arrow never comes back.
  StopAllTasks();
  ShowHelper(false);
}

void Hollow::FirstSquirrelSleaped() {
  OnFirstSquirrelSleeped();
  PlayPhotosSound(kPhotoFirstPause, kPhotoLinePause);
  CanClearPhotos = true;
  StartTask(PhotosReminder());
}

void Hollow::PlayPhotosSound(float start_delay, float interval) {
  // Stops the previous round so that two never talk over each other.
  _photosSoundItem.Stop();
  _photosSoundItem = AudioControllerBase::Play(PhotoLines())
                         .Group(static_cast<int>(StreamGroup::VOICE))
                         .Intervals({start_delay, interval})
                         .Start();
}

// Has no exit of its own; StopAllTasks in ClearPhoto ends it. Each repeat plays both lines without
// the opening pauses.
Task Hollow::PhotosReminder() {
  for (;;) {
    co_await Seconds(kPhotoRemindPeriod);
    PlayPhotosSound(0, 0);
  }
}

void Hollow::ClearPhoto() {
  ++_clearedPhotos;
  AllPhotoClear = _clearedPhotos >= MaxClearedPhotos;
  // With MaxClearedPhotos at 4, the first three calls end here. So does the fourth if nobody
  // listens to the event, and then the reminders go on.
  if (!AllPhotoClear || OnAllPhotoCleared.Empty()) return;
  // Must come before StartTask below, or it would cancel the very task that raises the event.
  StopAllTasks();
  _photosSoundItem.Stop();
  AudioControllerBase::PlayVoice("m-22");
  StartTask(AllPhotosCleared());
}

Task Hollow::AllPhotosCleared() {
  co_await Seconds(kAllPhotosPause);
  OnAllPhotoCleared();
  SetCameraSecondSleepPos();
}

void Hollow::SecondSquirrelSleaped() {
  // ChildIsIdle is passed as a function, not as its result at this moment.
  SoundPresets::PlayLightsOffReminder(ChildIsIdle, kLightsOffDelay, RepeatOffLightsDelay,
                                      Random::Range(0, kLightsOffLines));
  if (FadeCameraSprite* darkness = Darkness()) darkness->Flick(kFlickDelay, kSleepFlickFrom, kSleepFlickTo);
  // The last of the three flags that CanTurnOffLights asks for; until now a tap on the lamp does
  // not end the evening.
  readyToTurnOff = true;
}

void Hollow::TurnOffLight() {
  ++_offLights;
  AllLightsOff = _offLights >= MaxOffLigths;
  if (FadeCameraSprite* darkness = Darkness()) darkness->Flick(kFlickDelay, kLampFlickFrom, kLampFlickTo);
  if (!AllLightsOff) return;
  GameSettingsCustom::SetLevelComplete();
  if (FadeCameraSprite* darkness = Darkness()) darkness->FadeSetA(kEndDarkness, kEndFadeSpeed);
  SoundPresets::StopLigtsOffReminder();
  float length = SoundPresets::PlaySceneFinalPhrase();
  // A final phrase of 5 s, for example, gives a wait of 5 + 2 = 7 s, so the scene does not change
  // in the middle of it.
  StartTask(LoadSceneLocations(length + kAfterFinalPhrase));
}

Task Hollow::LoadSceneLocations(float wait) {
  co_await Seconds(wait);
  SceneLoader::SwitchToScene(Scenes::SceneLocations, -1);
}

// Keeps the glide from driving the camera after it has been placed by hand. SetCameraDefault and
// the later places do not do this themselves.
void Hollow::StopCameraAnimation() {
  if (Object* camera = SceneCamera.Get())
    if (Animator* glide = camera->GetComponent<Animator>()) glide->SetEnabled(false);
}

// Jumps there in one step, with no travel between. If the camera or the place is not set, the view
// stays as it is.
void Hollow::MoveCamera(const Ref<Object>& place) {
  Object* camera = SceneCamera.Get();
  const Object* goal = place.Get();
  if (!camera || !goal) return;
  camera->GetTransform().SetPosition(goal->GetTransform().Position());
  camera->GetTransform().SetEuler(goal->GetTransform().Euler());
}

void Hollow::SetCameraFirstSleepPos() {
  StopCameraAnimation();
  MoveCamera(CameraPosSleepLeft);
}

void Hollow::SetCameraDefault() { MoveCamera(DefaultPos); }
void Hollow::SetCameraSecondSleepPos() { MoveCamera(CameraPosSleepRight); }
void Hollow::SetCameraEndPos() { MoveCamera(EndPos); }

// Input is not switched on here. The line comes after 2 s and the scene is left after 10 s.
Task Hollow::Revisit() {
  AudioUtils::HideSimpleMusic();
  StopCameraAnimation();
  SetCameraEndPos();
  if (FadeCameraSprite* darkness = Darkness()) darkness->FadeSetA(kRevisitDarkness, 1);
  OnStartSleepState();
  DelayedCallHandler::Invoke([] { AudioControllerBase::PlayVoice("m-10"); }, kRevisitLineDelay);
  co_await Seconds(kRevisitStay);
  SceneLoader::SwitchToScene(Scenes::SceneLocations, -1);
}

}  // namespace engine
