#pragma once
#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "framework/scenes/scenes.h"
#include "game/progress/scene_id.h"

namespace engine {

// A round story button inside a location window: hands over whether its story starts completed
// and opens its scene. Its click is bound in the scene.
class GameLocation_BaseCircle : public Component {
 public:
  Scenes targetScene = Scenes::None;
  audio::Scene audioConfigScene = audio::Scene::MainMenu;
  bool isEnabled = true;

  virtual void OnClick();
  void OnDisable() override { StopAllTasks(); }

  template <class D>
  static void Describe(D& d) {
    d.Field("targetScene", &GameLocation_BaseCircle::targetScene);
    d.Field("audioConfigScene", &GameLocation_BaseCircle::audioConfigScene);
    d.Field("isEnabled", &GameLocation_BaseCircle::isEnabled);
    d.Method("OnClick", &GameLocation_BaseCircle::OnClick);
  }
};

// The bear's kitchen: the ground floor opens on its kitchen episode.
class GameLocation_KitchenCircle : public GameLocation_BaseCircle {
 public:
  static constexpr int kKitchen = 1;
  void OnClick() override;
};

// The bear's living room, or whichever ground-floor episode `Level` names.
class GameLocation_LodgeCircle : public GameLocation_BaseCircle {
 public:
  int Level = 0;
  void OnClick() override;

  template <class D>
  static void Describe(D& d) {
    GameLocation_BaseCircle::Describe(d);
    d.Field("Level", &GameLocation_LodgeCircle::Level);
  }
};

// The bear's upper floor; asleep it opens the ground floor's bedtime episode instead. It never
// moves the tutorial on.
class GameLocation_SecondFlourCircle : public GameLocation_BaseCircle {
 public:
  static constexpr int kFirstPicture = 0;
  static constexpr int kEndPictures = 4;  // past the last picture game
  static constexpr int kBedtime = 2;      // the ground floor's bedtime episode

  bool TEST_END_PICTURES = false;
  void OnClick() override;

  template <class D>
  static void Describe(D& d) {
    GameLocation_BaseCircle::Describe(d);
    d.Field("TEST_END_PICTURES", &GameLocation_SecondFlourCircle::TEST_END_PICTURES);
  }
};

class GameLocation_PirtaHome_DogCircle : public GameLocation_BaseCircle {};
class GameLocation_PirtaHome_GoatCircle : public GameLocation_BaseCircle {};
class GameLocation_PirtaHouseCircle : public GameLocation_BaseCircle {};

// A circle's jelly wobble, set off at random moments and by a press.
class GameLocation_BaseCircleAnim : public Component, public PointerDownHandler {
 public:
  static constexpr float kWobbleDelayMax = 6;  // seconds
  static constexpr const char* kWobble = "Jally2";
  static constexpr const char* kRest = "Idle";

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override { StopAllTasks(); }
  void OnPointerDown(PointerEventData& e) override;
  // The wobble clip has ended.
  void OnEndJallyAnimEvent();

  template <class D>
  static void Describe(D& d) {
    d.Method("OnEndJallyAnimEvent", &GameLocation_BaseCircleAnim::OnEndJallyAnimEvent);
  }

 private:
  Task Wobble();

  Ref<Animator> myAnimator;
};

}  // namespace engine
