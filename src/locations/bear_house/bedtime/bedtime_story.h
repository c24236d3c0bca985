#pragma once
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/core/game_scene_manager.h"

namespace engine {

// Bedtime on the bear's ground floor, the episode that the map opens by default. The bear dozes
// before the television; the frightened girl runs down the stairs and asks him for light; the
// child taps the candlestick and he lights three candles and the fire; five night noises (bees,
// shutters, a dripping tap, a cupboard door, a metronome) are hushed one after the other; the
// bear turns the television on, the child changes the channel three times and turns it off
// while the girl falls asleep; then the candles go out one by one and the map follows.
// The script raises the events that the characters and props hear through Instance and offers
// the steps that they call. A revisit shows the sleeping room and returns to the map by itself.
class SceneManager_GrumokHouse_FirstFlour_Sleeep : public GameSceneManager {
 public:
  using EventDelegate = Event<>;

  static constexpr float kMusicVolume = 0.1f;
  static constexpr float kOpeningDarkness = 0.3f;
  static constexpr float kOpeningFadeSpeed = 3;
  static constexpr float kStepDelay = 0.1f;  // before the opening and the asking camera
  static constexpr float kTvReadyHint = 3;   // the TV's hint, and as long again until it listens
  static constexpr float kLightsOutDelay = 2;
  static constexpr float kLightsOffStart = 2;
  static constexpr float kLightsOffInterval = 10;
  static constexpr float kFlickDelay = 0.1f;
  static constexpr float kFlickTo = 0.15f;
  static constexpr float kLightsOutCamera = 1;
  static constexpr float kEndDarkness = 0.9f;
  static constexpr float kEndFadeSpeed = 3;
  static constexpr float kAfterFinalPhrase = 2;
  static constexpr float kRevisitDarkness = 0.6f;
  static constexpr float kRevisitLineDelay = 2;
  static constexpr float kRevisitStay = 10;

  EventDelegate OnGameStart;
  EventDelegate OnPirtaAskingBear;
  EventDelegate OnEndWakeUp;
  EventDelegate OnStart1Step;
  EventDelegate OnStart2Step;
  EventDelegate OnStart3Step;
  EventDelegate OnStart4Step;
  EventDelegate OnStart5Step;
  EventDelegate OnComplete5Step;
  EventDelegate OnTurnOnTv;
  EventDelegate OnReadyTurnOnTv;
  EventDelegate OnTvClicked;
  EventDelegate OnTurnOffTv;
  EventDelegate OnReadyTurnOffLight;
  EventDelegate OnStartSleepState;

  // The bedtime script of the loaded scene; null once it is destroyed.
  static SceneManager_GrumokHouse_FirstFlour_Sleeep* Instance();

  Ref<Animator> MainCamera;      // its states are the camera's stations
  Ref<Object> Table;             // hidden from the asking on
  Ref<Object> Pult;              // the remote, shown by the girl
  Ref<Object> Bear_FireCandles;  // the bear who lights the candles, off until the first tap

  bool IsReadyToTv = false;         // the TV takes a tap
  bool IsReadyToTurnOffTv = false;  // the next accepted TV tap turns it off
  int _MaxTvChanelsChanhed = 4;
  int _TvChanelsChanged = 0;

  // Steps, called by the characters, the props and the clips' events.
  void PirtaAskingBear();
  void EndAskingBear();
  void EndWakeUpAnimEvent();
  void OnClickCandles();
  void EndFireCandles();
  void Complete1Step();
  void Complete2Step();
  void Complete3Step();
  void Complete4Step();
  void Complete5Step();
  void GoToSound();
  void GrumokTurnOnTv();
  void TvClicked();
  void TurnOffLightDone();

  // The camera moves to a station: a trigger of that name glides there, else the state is played.
  void CameraState(std::string_view name);

  void OnStart() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    using S = SceneManager_GrumokHouse_FirstFlour_Sleeep;
    d.Field("MainCamera", &S::MainCamera);
    d.Field("Table", &S::Table);
    d.Field("Pult", &S::Pult);
    d.Field("Bear_FireCandles", &S::Bear_FireCandles);
  }

 protected:
  void AwakeInit() override;

 private:
  Task StartGame();
  Task ActivateNextCamera();
  Task WaitForEnableTv();
  Task WaitForEndAnim();
  Task LoadSceneLocations(float delay);
  Task EndGame();
  void StartRevisit();
};

}  // namespace engine
