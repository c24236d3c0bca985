#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "content/sound/playing_sound.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/map/location_scene_tutorial.h"
#include "game/progress/scene_id.h"

namespace engine {

// The location map's controller: its music and shooting stars, the view that follows the
// device's tilt, and the map tutorial's order, with the events through which the location
// buttons and windows hear of tutorial changes, taps and windows.
class LocationsSceneManager : public Component {
 public:
  using EventDelegate = Event<>;
  static constexpr float kMusicVolume = 0.5f;
  static constexpr glm::vec3 kViewpoint{0, 0, -10};

  // The map's manager while it lives.
  static LocationsSceneManager* Instance();

  Ref<LocationSceneTutorial> Tutorial;
  EventDelegate OnReviewTutorialState;
  EventDelegate OnRestartTutorialTimer;
  EventDelegate OnLocationWindowOpen;
  EventDelegate OnLocationWindowClose;
  Ref<Object> LeftParticle;
  Ref<Object> RightParticle;
  float _accelSmoothness = 1;  // per second, as a lerp factor
  std::vector<audio::Scene> TutorialSceneQueue{audio::Scene::GrumokHouse_SecondFlour,
                                               audio::Scene::GrumokHouse_Kitchen,
                                               audio::Scene::GrumokHouse_Lodge,
                                               audio::Scene::Squirrel_Hollow,
                                               audio::Scene::UAZ_Body,
                                               audio::Scene::UAZ_Salon};

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  // The location the tutorial points at now; General past either end of the queue.
  audio::Scene GetCurrentTutorialScene() const;
  // The step moves on because its location sleeps; every location checks again.
  void ReviewTutorialStep();
  void OpenLocationWindow() { OnLocationWindowOpen(); }
  void CloseLocationWindow() { OnLocationWindowClose(); }
  void SetMusicVolume(float vol);
  // Moves the view's target by the change of the tilt since its reference (x, y of acceleration).
  void FollowTilt(glm::vec3 tilt);
  glm::vec3 NextPosition() const { return _nextPosition; }
  bool TiltEnabled() const { return _enable; }
  const PlayingSound& Music() const { return music; }

  template <class D>
  static void Describe(D& d) {
    d.Field("Tutorial", &LocationsSceneManager::Tutorial);
    d.Field("LeftParticle", &LocationsSceneManager::LeftParticle);
    d.Field("RightParticle", &LocationsSceneManager::RightParticle);
    d.Field("_accelSmoothness", &LocationsSceneManager::_accelSmoothness);
  }

 private:
  Task Stars();

  glm::vec3 _accelerationStartPos{0};
  glm::vec3 _nextPosition = kViewpoint;
  bool _enable = false;
  PlayingSound music;
};

}  // namespace engine
