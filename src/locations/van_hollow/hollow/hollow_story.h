#pragma once
#include "content/sound/playing_sound.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/tasks/scheduler.h"
#include "game/core/game_scene_manager.h"

namespace engine {

// The squirrels' hollow in the old tree. After the opening film the two squirrels ask for help:
// the child fills their bucket with four mushrooms and nuts, the first squirrel goes to bed, the
// child rubs four dusty photographs clean, the second squirrel goes to bed, and a tap on the lamp
// ends the evening. The script keeps the story's flags, speaks the narrator's lines, moves the
// camera between its places and raises the events that the squirrels and props follow; they
// reach it through Instance. A revisit shows the sleeping hollow, says one line and leaves.
class SceneSquirrelHollowManager : public GameSceneManager {
 public:
  using HelpMarkerHandler = Event<>;

  static constexpr float kControlDelay = 2;       // seconds from the start until input is on
  static constexpr float kOpeningLinesDelay = 3;  // after input is on
  static constexpr float kBucketRemindPeriod = 12;
  static constexpr float kHelperDelay = 15;      // a reminder pass's wait before the hint arrow
  static constexpr float kHelperHeight = 0.75f;  // metres of the hint arrow above what it points at
  static constexpr float kPhotoFirstPause = 6;   // before the first photo line
  static constexpr float kPhotoLinePause = 4;    // between the two photo lines
  static constexpr float kPhotoRemindPeriod = 20;
  static constexpr float kAllPhotosPause = 2;  // from the last clean photo to the second bed
  static constexpr float kLightsOffDelay = 10;
  static constexpr float kMusicVolume = 0.5f;
  static constexpr float kOpeningFadeSpeed = 0.5f;
  static constexpr float kRevisitDarkness = 0.8f;
  static constexpr float kRevisitLineDelay = 2;
  static constexpr float kRevisitStay = 10;
  static constexpr float kEndDarkness = 0.9f;
  static constexpr float kEndFadeSpeed = 3;
  static constexpr float kAfterFinalPhrase = 2;
  static constexpr const char* kFilm = "fast.mp4";
  static constexpr const char* kMusic = "SquirrelsBackMusic";

  // The hollow of the loaded scene; null once it is destroyed.
  static SceneSquirrelHollowManager* Instance();

  HelpMarkerHandler OnAllItemsOnBucket;
  HelpMarkerHandler OnAllPhotoCleared;
  HelpMarkerHandler OnFirstSquirrelSleeped;
  HelpMarkerHandler OnStartSleepState;  // a revisit: everyone jumps to the sleeping end

  bool SceneControlEnabled = false;
  Ref<Object> SceneCamera;  // the rig that carries the camera and its "MoveToStartPos" glide
  Ref<Object> DefaultPos;
  Ref<Object> CameraPosSleepLeft;
  Ref<Object> CameraPosSleepRight;
  Ref<Object> EndPos;
  int MaxClearedPhotos = 4;
  bool AllPhotoClear = false;
  bool AllInBucket = false;
  Ref<Object> HelperMushrooms;
  bool readyToTurnOff = false;
  int MaxOffLigths = 1;
  bool AllLightsOff = false;
  float RepeatOffLightsDelay = 12;
  bool InClearPhotoActionState = false;
  bool CanClearPhotos = false;

  int ClearedPhotos() const { return _clearedPhotos; }

  // Steps, called by the bucket, the photos, the lamp and the squirrels.
  void AllItemsOnBucket();
  void FirstSquirrelSleaped();
  void SetCameraFirstSleepPos();
  void SetCameraDefault();
  void SetCameraSecondSleepPos();
  void SetCameraEndPos();
  void ClearPhoto();
  void SetInClearPhotoActionState(bool val) { InClearPhotoActionState = val; }
  void SecondSquirrelSleaped();
  bool CanTurnOffLights() const { return AllInBucket && AllPhotoClear && readyToTurnOff; }
  void TurnOffLight();
  void PlayPhotosSound(float start_delay, float interval);

  void OnStart() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    using H = SceneSquirrelHollowManager;
    d.Field("SceneCamera", &H::SceneCamera);
    d.Field("DefaultPos", &H::DefaultPos);
    d.Field("CameraPosSleepLeft", &H::CameraPosSleepLeft);
    d.Field("CameraPosSleepRight", &H::CameraPosSleepRight);
    d.Field("EndPos", &H::EndPos);
    d.Field("MaxClearedPhotos", &H::MaxClearedPhotos);
    d.Field("HelperMushrooms", &H::HelperMushrooms);
    d.Field("MaxOffLigths", &H::MaxOffLigths);
    d.Field("RepeatOffLightsDelay", &H::RepeatOffLightsDelay);
  }

 protected:
  void AwakeInit() override;

 public:
  // Sets the hint arrow over the first thing for the bucket still lying about; once all are in the
  // bucket, hides it. An item that goes into the bucket calls it, so the arrow never points at a
  // bare floor. A scene with no such things leaves the arrow where it stands.
  void PointHelperAtItems();

 private:
  void ClearStartSounds();
  void ClipsPlayFinish();
  void UpdateClipsState();
  void ShowHelper(bool shown);
  void MoveCamera(const Ref<Object>& place);
  void StopCameraAnimation();
  Task Opening();
  Task StartSoundsLooper();
  Task PlayBucketSound(float start_delay);
  Task ShowHelperLater();
  Task PhotosReminder();
  Task AllPhotosCleared();
  Task LoadSceneLocations(float wait);
  Task Revisit();

  int _clearedPhotos = 0;
  int _offLights = 0;
  PlayingSound _startSoundItem;
  PlayingSound _bucketSoundItem;
  PlayingSound _photosSoundItem;
  TaskScheduler::TaskId startSoundsLooper = 0;
  TaskScheduler::TaskId BucketLooper = 0;
  bool opening_begun_ = false;
};

}  // namespace engine
