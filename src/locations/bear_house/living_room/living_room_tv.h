#pragma once
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/render/point_light_component.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_animation.h"

namespace engine {

// The TV of the bear's ground floor, which two episodes use: it owns the halo around the set and
// the light of its screen, makes them flicker while it is on, and at its start gives its object
// the behaviour of the running episode (none in the kitchen).
class InteractiveObject_TV : public Component {
 public:
  static constexpr float kHaloFrom = 0.3f, kHaloTo = 2;
  static constexpr float kScreenFrom = 5, kScreenTo = 6;

  // The TV of the running scene.
  static InteractiveObject_TV* instance();
  // Another episode's behaviour: attaches itself and answers true when that episode runs. The
  // living room is asked first.
  static std::function<bool(Object&)>& OtherEpisodeBehaviour();

  Ref<PointLightSource> TvHalo;
  Ref<PointLightSource> TvLight;
  bool isOn = false;
  float nextIntensity = 0;  // the amplitude that both lights share

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void TurnOffTvLight();

  template <class D>
  static void Describe(D& d) {
    d.Field("TvHalo", &InteractiveObject_TV::TvHalo);
    d.Field("TvLight", &InteractiveObject_TV::TvLight);
    d.Field("isOn", &InteractiveObject_TV::isOn);
  }
};

// The living room's ways with the TV: it pulses when a tap would count, turns a tap into the next
// channel after a short dark flick (taps during the flick are ignored), and passes the last tap on
// as the switch-off.
class InteractiveObject_TV_LivingRoom : public Component, public PointerDownHandler {
 public:
  static constexpr float kFlickDark = 0.8f;  // seconds dark and silent
  static constexpr float kFlickLit = 0.3f;   // seconds lit before the channel's sound

  Ref<TweenAnimation> helpAnim;

  bool Flicking() const { return flicking_; }

  void OnStart() override;
  void OnDestroy() override;
  void OnPointerDown(PointerEventData& e) override;

  template <class D>
  static void Describe(D&) {}

 private:
  void OnClearedCups();
  void OnTurnOnTv();
  void OnBearLooksOnTv();
  void OnTurnOffTv();
  void NotActiveTimeLoop();
  void LeaveIdleClock();
  Task FlickTv();

  bool idle_hint_ = false;
  bool flicking_ = false;
};

// The pictures on the living room's screen: while the TV's lights are on it shows the picture of
// the channel the story is on (the last one is the news), and none while it is dark.
class LivingRoomTvScreen : public Component {
 public:
  Ref<InteractiveObject_TV> Tv;
  std::vector<Ref<Object>> Pictures;

  void OnUpdate() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("Tv", &LivingRoomTvScreen::Tv);
    d.Field("Pictures", &LivingRoomTvScreen::Pictures);
  }
};

// A state of the TV that nothing uses.
class InteractiveObject_TV_State {};

}  // namespace engine
