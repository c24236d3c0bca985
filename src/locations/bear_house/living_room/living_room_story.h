#pragma once
#include <string>
#include <vector>

#include "content/sound/playing_sound.h"
#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/object.h"
#include "game/core/game_scene_manager.h"
#include "game/input/clickable_component.h"
#include "game/scene/fade_camera_sprite.h"

namespace engine {

// The bear's living room, the episode of the ground floor that the map opens as episode 0. The
// tiger and the bear play chess at the child's six taps on the board; the bear cleans a cup and
// the child, after a tap on the shelf, rubs three more cups clean; then the child zaps the TV
// through four channels the bear does not like to the news, which he does; he falls asleep, the
// child switches the TV off and then the lamp. The script keeps the story's flags, raises the
// events that the characters and props hear through Instance, moves the camera rig between its
// stations and ends the episode. A revisit shows the sleeping room and returns to the map.
class SceneManager_GrumokHouse_FirstFlour_Lodge : public GameSceneManager {
 public:
  using EventDelegate = Event<>;
  using IntEventDelegate = Event<int>;

  static constexpr float kMusicVolume = 0.3f;
  static constexpr float kFirstLineDelay = 1;
  static constexpr float kChessRemindPeriod = 10;
  static constexpr float kShelfToCups = 2;  // seconds of the camera's way to the shelf
  static constexpr float kCupRemindDelay = 6;
  static constexpr float kCupRemindInterval = 12;
  static constexpr float kCupsDim = 0.5f;  // darkness around the cup being rubbed
  static constexpr float kCupsDimSpeed = 0.5f;
  static constexpr float kAfterCups = 1;
  static constexpr float kChannelVolume = 0.5f;
  static constexpr float kNewsDelay = 0.5f;
  static constexpr float kNewsVolume = 0.5f;
  static constexpr float kNewsLoopDelay = 5.2f;
  static constexpr float kLightsOffDelay = 5;
  static constexpr float kLightsOffInterval = 10;
  static constexpr float kFlickDelay = 0.4f;
  static constexpr float kFlickFrom = 0.3f;
  static constexpr float kFlickTo = 0.4f;
  static constexpr float kEndDarkness = 0.9f;
  static constexpr float kEndFadeSpeed = 3;
  static constexpr float kAfterFinalPhrase = 2;
  static constexpr float kRevisitDarkness = 0.8f;
  static constexpr float kRevisitLineDelay = 2;
  static constexpr float kRevisitStay = 10;

  EventDelegate OnBearReaction;
  IntEventDelegate OnPlayChess;
  EventDelegate OnTigerCupReaction;
  EventDelegate OnPlayedChess;
  EventDelegate OnShelfClicked;
  EventDelegate OnClearedCups;
  EventDelegate OnTurnOnTv;
  EventDelegate OnBearLooksOnTv;
  EventDelegate OnChangedTvChanel;
  EventDelegate OnClickedAllTvChanels;
  EventDelegate OnTurnOffTv;
  EventDelegate OnStartSleepState;

  // The living room of the loaded scene; null once it is destroyed.
  static SceneManager_GrumokHouse_FirstFlour_Lodge* Instance();

  bool IsFinishPlayChess = false;
  bool IsReadyToClearCups = false;
  bool IsClearingCup = false;  // one cup is on its way or being rubbed: the others wait
  bool IsClearedCups = false;
  bool IsTvOn = false;
  bool IsReadyToTv = false;  // a TV tap changes the channel now
  bool IsReadyToLamp = false;
  bool IsReadyToTurnOffTv = false;  // the next TV tap switches it off
  bool IsKeroseneLampOff = false;

  Ref<Animator> MainCameraAnim;
  Ref<Object> Lamp;
  Ref<ClickableComponent> Shelf;
  Ref<FadeCameraSprite> FadeCameraCups;
  Ref<FadeCameraSprite> MainFadeCamera;
  int MaxClearedCups = 3;
  int MaxTvChanelsChanhed = 4;
  std::vector<Ref<Object>> ObjectsForFirstTask;
  std::vector<Ref<Object>> ObjectsForSecondTask;

  int TvChanelsChanged() const { return _TvChanelsChanged; }
  // The news has come: no channel is left to change to.
  bool IsNewsOn() const { return _TvChanelsChanged > MaxTvChanelsChanhed; }
  bool IsTvSwitchedOff() const { return tv_switched_off_; }
  const PlayingSound& TvChanel() const { return TvChanelItem; }

  // Steps, called by the props and by the characters' clips.
  void PlayChess(int step);
  void EndChessMoveAnimation(int step);
  void FinishPlayChess();
  void BearReaction();
  void TigerCupReaction();
  void GoCameraToGlobalPos();
  void OnBearAgreeAnimCallback();
  void StartInteractWithCup();
  void EndInteractWithCup();
  void ClearCups();
  void BearLooksOnTv();
  void TvClicked();
  void DeactivateTvChanel();
  void LampClick();

  void OnStart() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    using K = SceneManager_GrumokHouse_FirstFlour_Lodge;
    d.Field("MainCameraAnim", &K::MainCameraAnim);
    d.Field("Lamp", &K::Lamp);
    d.Field("Shelf", &K::Shelf);
    d.Field("FadeCameraCups", &K::FadeCameraCups);
    d.Field("MainFadeCamera", &K::MainFadeCamera);
    d.Field("MaxClearedCups", &K::MaxClearedCups);
    d.Field("MaxTvChanelsChanhed", &K::MaxTvChanelsChanhed);
    d.Field("ObjectsForFirstTask", &K::ObjectsForFirstTask);
    d.Field("ObjectsForSecondTask", &K::ObjectsForSecondTask);
  }

 protected:
  void AwakeInit() override;

 private:
  void Camera(const char* state);
  void ShowSecondTask();
  void Shelf_OnPointerDownEvent(PointerEventData& e);

  Task Remind();
  Task EndGame();
  Task OnStartMiniGame();
  Task OnEndMiniGame();
  Task _PlayTVChannel(std::string snd, float delay);
  Task LoadSceneLocations(float delay);

  int _clearedCups = 0;
  int _TvChanelsChanged = 0;
  PlayingSound TvChanelItem;
  bool tv_switched_off_ = false;
};

}  // namespace engine
