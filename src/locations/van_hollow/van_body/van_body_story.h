#pragma once
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/core/game_scene_manager.h"

namespace engine {

// The back of the van: a hungry wolf beside his wheelchair. The child opens the first-aid kit and
// feeds him four sausages; he climbs into the wheelchair, whose wheel creaks until the child oils
// it (a short film of oil drops); he gets cold and the child tucks the plaid round him; the
// lights-off line reminds until the child taps the kerosene lamp, and the game returns to the
// map. The script keeps the story's flags, counts the sausages and raises the events that the
// wolf and the props hear through Instance; they call its steps. A revisit shows the sleeping
// wolf, says one line and returns to the map by itself.
class SceneManager_UAZ_Body : public GameSceneManager {
 public:
  using SceneLogicHandler = Event<>;

  static constexpr float kMusicVolume = 0.3f;
  static constexpr float kFeedRemindDelay = 10;  // "m-1", seconds
  static constexpr float kFeedRemindInterval = 15;
  static constexpr float kOilRemindDelay = 20;  // "m-2"
  static constexpr float kOilRemindInterval = 12;
  static constexpr float kPlaidRemindDelay = 15;  // "m-3"
  static constexpr float kPlaidRemindInterval = 12;
  static constexpr float kLightsOffDelay = 5;
  static constexpr float kLightsOffInterval = 10;
  static constexpr float kFlickDelay = 0.2f;
  static constexpr float kFlickFrom = 0;
  static constexpr float kFlickTo = 0.15f;
  static constexpr float kAfterFinalPhrase = 2;
  static constexpr float kRevisitDarkness = 0.8f;
  static constexpr float kRevisitLineDelay = 2;
  static constexpr float kRevisitStay = 10;

  // The scene's script from its creation until the lamp ends the story; null after that, so
  // props that test it take no more input.
  static SceneManager_UAZ_Body* Instance();

  bool IsWolfEatSouseges = false;    // all sausages eaten
  bool IsWolfEaingSouseges = false;  // a sausage is being eaten: no other is taken
  bool IsWheelRepaired = false;
  bool IsReadyToWheelRepaired = false;  // the wolf sits in the wheelchair
  bool IsReadyToWolfHidePlaid = false;  // the wolf is cold
  bool IsWolfHidePlaid = false;
  bool IsKeroseneLampOff = false;

  SceneLogicHandler OnOpenMedKit;
  SceneLogicHandler OnWolfEatSousege;
  SceneLogicHandler OnWolfEatSouseges;
  SceneLogicHandler OnWheelRepaired;
  SceneLogicHandler OnWolfHidePlaid;
  SceneLogicHandler OnKeroseneLampOff;
  SceneLogicHandler OnStartSleepState;

  std::vector<Ref<Object>> SceneCameras;  // the first carries the camera's state machine
  int sousegesCount = 4;
  int eatenSousegesCount = 0;

  // Steps, called by the props and the wolf.
  void OpenMedKit();
  void WolfEatSouseges();
  void WheelRepaired();
  void WolfHidePlaid();
  void KeroseneLampOff();
  void ActivateCamera();

  void OnStart() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("SceneCameras", &SceneManager_UAZ_Body::SceneCameras);
    d.Field("sousegesCount", &SceneManager_UAZ_Body::sousegesCount);
  }

 protected:
  void AwakeInit() override;

 private:
  void PlayCameraState(const char* state);
  Task LoadSceneLocations(float length);
  Task EndGame();
};

}  // namespace engine
