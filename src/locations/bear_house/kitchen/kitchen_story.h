#pragma once
#include <functional>

#include "content/sound/playing_sound.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/core/game_scene_manager.h"

namespace engine {

// The hare's kitchen, the story of the bear's ground floor that the map opens as episode 1. The
// child opens the fridge, puts every carrot into it or into the hungry hare (three at most; each
// leaves a top for the bucket), closes the fridge, puts the toys away, taps the magic hat that
// the hare jumps into, and switches the lamp off. The kitchen keeps the counts, speaks the
// narrator's lines, moves the camera rig (its object's parent) between the three stations and
// ends the episode; its props and the hare call its steps and hear its events through Instance.
// A revisit shows the sleeping kitchen, says one line and returns to the map.
class SceneManager_GrumokHouse_FirstFlour_Kitchen : public GameSceneManager {
 public:
  using EventDelegate = Event<>;
  using DragDelegate = Event<Object*>;
  using BoolDelegate = Event<bool>;  // declared for the props; nothing raises it

  static constexpr float kRemindPeriod = 10;        // seconds between the narrator's prompts
  static constexpr float kFridgeSpeed = 0.2f;       // first camera move, units a second
  static constexpr float kFridgeTurnSpeed = 7.75f;  // degrees a second
  static constexpr float kToysSpeed = 0.3f;         // second camera move
  static constexpr float kToysTurnSpeed = 6.5f;
  static constexpr float kToysMoveDelay = 1.5f;
  static constexpr float kMoveEndPause = 3;  // before each of "m-21" and "m-30"
  static constexpr float kMusicVolume = 0.3f;
  static constexpr float kRevisitDarkness = 0.8f;
  static constexpr float kRevisitLineDelay = 2;
  static constexpr float kRevisitStay = 10;
  static constexpr float kEndDarkness = 0.9f;
  static constexpr float kEndFadeSpeed = 3;
  static constexpr float kAfterFinalPhrase = 2;

  EventDelegate OnMoveToTresh;
  DragDelegate OnDraggedCarrot;
  EventDelegate OnEatCarrot;
  EventDelegate OnOpenRefrigirator;
  EventDelegate OnCollectedCarrot;
  EventDelegate OnCloseRefrigirator;
  EventDelegate OnToyInteract;
  EventDelegate OnDrum;
  EventDelegate OnAllToysCleared;
  EventDelegate OnCylinderClick;
  EventDelegate OnStartSleepState;

  // The kitchen of the loaded scene; null once it is destroyed.
  static SceneManager_GrumokHouse_FirstFlour_Kitchen* Instance();

  int _AllCarrotCount = 0;  // carrots neither stored nor eaten yet
  int _AllToysCount = 0;    // toys, the drum included, not yet put away
  Ref<Object> TargetCameraPos;
  Ref<Object> TargetCameraPosLast;

  bool IsEatingCarrot = false;
  bool IsHungry = true;
  bool CanToyRemindHelper = true;  // the hint token: the toy holding it may hint
  int _EatenCarrotCount = 0;       // tops waiting for the bucket
  int _AllEatenCarrotCount = 0;

  bool IsRefrigeratorOpen() const { return refrigerator_open_; }
  bool IsRefrigeratorClosed() const { return refrigerator_closed_; }
  bool IsCylinderClicked() const { return cylinder_clicked_; }
  bool IsKeroseneLampOff() const { return lamp_off_; }
  bool IsCollectedCarrots() const { return _AllCarrotCount == 0 && _EatenCarrotCount == 0; }
  bool AllToysCleared() const { return _AllToysCount == 0; }

  // Steps, called by the props and the hare.
  void OpenRefrigerator();
  void CollectCarrot(Object* dragged_object, bool is_on_door);
  void EatCarrot();
  void OnEndEatCarrot();
  void MoveToTresh();
  void CloseRefrigerator();
  void Drum();
  void ClearToy();
  bool CylinderClick();
  void HideInCylinder();
  void LampClick();

  const PlayingSound& Music() const { return music_; }

  void OnStart() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    using K = SceneManager_GrumokHouse_FirstFlour_Kitchen;
    d.Field("_AllCarrotCount", &K::_AllCarrotCount);
    d.Field("_AllToysCount", &K::_AllToysCount);
    d.Field("TargetCameraPos", &K::TargetCameraPos);
    d.Field("TargetCameraPosLast", &K::TargetCameraPosLast);
    d.Method("HideInCylinder", &K::HideInCylinder);
  }

 protected:
  void AwakeInit() override;

 private:
  void HideMusic();
  void StartClearRemind1();
  void StartClearTreshRemind();
  void NotActiveTimeLoop();
  void CheckIsCollected();
  void StartCloseRefregiratorRemind();
  void StopCloseRefregiratorRemind();
  Transform& CameraRig() const;

  Task Remind();
  Task EndGame();
  Task MoveToPos(Ref<Object> target, float speed_pos, float speed_rotation, std::function<void()> on_move_end,
                 float delay);
  Task LoadSceneLocations(float length);
  void EndFirstMove();

  bool refrigerator_open_ = false;
  bool refrigerator_closed_ = false;
  bool cylinder_clicked_ = false;
  bool lamp_off_ = false;

  PlayingSound clear_remind1_;             // "m-24" and "m-25"
  PlayingSound open_refregirator_remind_;  // "m-26"
  PlayingSound clear_tresh_remind_;        // "m-27"
  PlayingSound clear_toys_remind_;         // "m-21" and "m-30"
  PlayingSound music_;
  // A handle is empty again once its sound has ended, so whether a line was ever started is
  // kept here: the leftovers hint comes once, after the opening lines, unless "m-26" came.
  bool clear_remind1_started_ = false;
  bool open_refregirator_started_ = false;
  bool clear_tresh_started_ = false;

  TaskScheduler::TaskId first_move_ = 0;
  bool first_move_ended_ = false;
};

}  // namespace engine
