#pragma once
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/tasks/scheduler.h"
#include "game/core/game_scene_manager.h"

namespace engine {

class GameCharacter_Dog;
class DogYard_Camera;

// The dog yard. The dog has lost something: he sniffs about and digs five holes that the child
// picks one after another; four give up toys and the fifth his bone. He carries the bone to its
// place, fetches his bowl and takes it to the dark lantern, which the child lights; at the well the
// child lowers the bucket, winds it up and pours three helpings of water; the dog pulls the bucket
// down, goes home and falls asleep, and the child puts the lantern out. The script keeps the walks'
// numbers and the counters, speaks the narrator's lines and moves the camera; the dog, the holes,
// the well and the lantern call its steps and hear its events through instance(). A revisit shows
// the sleeping dog, says one line and returns to the map.
class SceneManager_PirtaHome_Dog : public GameSceneManager {
 public:
  using VoidDelegate = Event<>;
  using IntDelegate = Event<int>;
  // What a tap on a dig hole means now.
  enum class CameraState { Default = 0, Wait4SelectHole = 1, Wait4StartDigging = 2 };

  static constexpr float kMusicVolume = 0.3f;
  static constexpr float kOpeningWait = 5.1f;
  static constexpr float kAfterBark = 1.5f;
  static constexpr float kRemindPeriod = 5;  // the dig reminder, seconds
  static constexpr float kRevisitLineDelay = 2;
  static constexpr float kRevisitStay = 10;
  static constexpr float kAfterFinalPhrase = 2;

  // The script of the loaded yard; null once the lantern is out or the scene is gone.
  static SceneManager_PirtaHome_Dog* instance();

  VoidDelegate OnShowTutorial;
  VoidDelegate OnHideTutorial;
  IntDelegate OnRemindDigging;
  IntDelegate OnStartDigging;
  IntDelegate OnEndPartDiggingEvent;
  IntDelegate OnEndDiggingEvent;
  VoidDelegate OnWaitTurnOnLight;
  VoidDelegate OnWaitTurnOffLight;
  VoidDelegate OnWaitClickWell;

  Ref<GameCharacter_Dog> dog;
  Ref<DogYard_Camera> CameraAnim;
  int CompletePathCount = 0;  // walks begun so far: 1 to 5 to the holes, 6 with the bone
  int PathFrom = 0;           // waypoint numbers of the current or next walk
  int PathTo = 1;
  CameraState cameraState = CameraState::Default;
  int pathCount = 5;  // holes dug before the bone comes up

  // Steps, called by the dog's clips, the holes, the lantern and the well.
  void ClickOnDigHole(int holeIndex);
  void StartDigging();
  void EndPartDigging();
  void OnEndDigging();
  void StartHappyReaction();
  void StartInteractWithPlate();
  void EndMovingToDark();
  void EndMovingToWell();
  void EndMovingFromWell();
  void ClickOnLamp();
  void CameraToBucket();
  void StartDrinking(int count);
  void EndInteractWithWell();
  void EndInteractWithBucket();
  void SwitchOffLamp();
  void PlayClickSound();
  void Dog_OnStartPathMoving();
  void Dog_OnEndPathMoving();

  void OnStart() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    using S = SceneManager_PirtaHome_Dog;
    d.Field("dog", &S::dog);
    d.Field("CameraAnim", &S::CameraAnim);
    d.Field("PathFrom", &S::PathFrom);
    d.Field("PathTo", &S::PathTo);
    d.Field("pathCount", &S::pathCount);
  }

 protected:
  void AwakeInit() override;

 private:
  TaskScheduler::TaskId Run(Task task);
  // Ends every sequence of the script but the one that puts the dog to bed.
  void StopAllTasksButSleep();
  void PlayCamera(const std::string& state);
  void SetCameraTrigger(const std::string& trigger);
  Task StartGame();
  Task RemindDigging();
  Task GoToSelectHole();
  Task FindStone();
  Task RemindLamp();
  Task GoToSleep();
  Task LoadSceneLocations(float after);

  std::vector<TaskScheduler::TaskId> tasks_;
  TaskScheduler::TaskId remind_lamp_ = 0;
  TaskScheduler::TaskId sleep_ = 0;
};

}  // namespace engine
