#pragma once
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/core/game_scene_manager.h"

namespace engine {

// The front of the van: the wolf asks the child to count the stars. A tap on the star window
// darkens the screen and opens the star-counting game under the star-game camera; after the last
// star the view returns, the wolf switches the tape recorder on and the child changes its
// channels until he hears the lullaby and falls asleep; the darkness flickers and the lights-off
// line reminds until the child taps the car lamp, and the game returns to the map. A revisit
// shows the sleeping wolf, says one line and returns to the map by itself.
class SceneManager_UAZ_Salon : public GameSceneManager {
 public:
  using SceneLogicHandler = Event<>;

  static constexpr float kMusicVolume = 0.3f;
  static constexpr float kGameDarken = 1.1f;  // seconds of darkness before a camera switch
  static constexpr float kAfterCountWait = 1;
  static constexpr float kParticleStep = 10;  // seconds each star particle shows
  static constexpr float kLightsOffDelay = 10;
  static constexpr float kLightsOffInterval = 10;
  static constexpr float kFlickDelay = 0.2f;
  static constexpr float kFlickFrom = 0.2f;
  static constexpr float kFlickTo = 0.35f;
  static constexpr float kEndDarkness = 0.9f;
  static constexpr float kEndFadeSpeed = 3;
  static constexpr float kAfterFinalPhrase = 2;
  static constexpr float kRevisitDarkness = 0.8f;
  static constexpr float kRevisitLineDelay = 2;
  static constexpr float kRevisitStay = 10;

  static SceneManager_UAZ_Salon* Instance();

  bool IsCountStars = false;  // counted, and the salon view is back
  bool IsCountStarsMinigameStarted = false;
  bool IsSelectNeededChannel = false;  // the wolf sleeps; the car lamp answers
  bool IsCarLampOff = false;

  SceneLogicHandler OnCountStars;
  SceneLogicHandler OnSelectNeededChannel;
  SceneLogicHandler OnCarLampOff;
  SceneLogicHandler OnStartSleepState;

  std::vector<Ref<Object>> SceneCameras;  // 0 the salon, 1 after the count, 2 the star game
  std::vector<Ref<Object>> StarParticle;
  Ref<Object> Ball;
  int currentStar = 0;

  // Steps.
  void CountStarsMinigameStarted();
  void CountAllStars();
  void SelectNeededChannel();
  void CarLampOff();
  void ActivateCamera(int index);

  void OnStart() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("SceneCameras", &SceneManager_UAZ_Salon::SceneCameras);
    d.Field("StarParticle", &SceneManager_UAZ_Salon::StarParticle);
    d.Field("Ball", &SceneManager_UAZ_Salon::Ball);
  }

 protected:
  void AwakeInit() override;

 private:
  void ShowBall();
  Task GameStart();
  Task StarParticles();
  Task AfterCount();
  Task LoadSceneLocations(float length);
  Task EndGame();
};

}  // namespace engine
