#pragma once
#include <vector>

#include "content/sound/playing_sound.h"
#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_animation.h"

namespace engine {

// The five night noises of bedtime, one a tidy-up step: each waits for its step's event, starts
// its noise, takes taps after a while, reminds the child gently while it waits, and on its last
// tap falls quiet and calls the story's next step.

// Bees buzzing round the plant; each tap sends one bee home, and the third ends the step.
class InteractiveObject_Plant : public Component, public PointerDownHandler {
 public:
  static constexpr float kArmDelay = 10;
  static constexpr float kBuzzStart = 4;
  static constexpr float kBuzzStep = 0.05f;
  static constexpr float kBuzzWait = 0.5f;
  static constexpr float kBuzzTop = 0.8f;
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kCompleteDelay = 2;

  std::vector<Ref<Animator>> bees;
  int maxClickCount = 3;

  int ClickCount() const { return clickCount; }
  bool EnabledClick() const { return enabledClick; }
  const PlayingSound& Buzz() const { return _FlyingBee; }

  void OnStart() override;
  void OnDestroy() override;
  void OnPointerDown(PointerEventData& e) override;

  template <class D>
  static void Describe(D& d) {
    d.Field("bees", &InteractiveObject_Plant::bees);
  }

 private:
  void OnStart1Step();
  Task Remind();
  Task TurnOnFlyingBee();
  Task WaitForComplete1Step();

  bool enabledClick = false;
  int clickCount = 0;
  PlayingSound _FlyingBee;
  PlayingSound held_;
  Ref<Tween> anim;
};

// The window's shutters creak in the wind; the first tap holds one, the second the other.
class InteractiveObject_Window : public Component, public PointerDownHandler {
 public:
  static constexpr float kCreakDelay = 1;
  static constexpr float kArmDelay = 10;
  static constexpr float kRemindWait = 8;
  static constexpr float kCreakVolume = 0.5f;

  Ref<TweenAnimation> anim;
  Ref<Animator> shtorka1;
  Ref<Animator> shtorka2;

  int ClickCount() const { return clickCount; }
  bool EnabledClick() const { return enabledClick; }

  void OnStart() override;
  void OnDestroy() override;
  void OnPointerDown(PointerEventData& e) override;

  template <class D>
  static void Describe(D& d) {
    d.Field("anim", &InteractiveObject_Window::anim);
    d.Field("shtorka1", &InteractiveObject_Window::shtorka1);
    d.Field("shtorka2", &InteractiveObject_Window::shtorka2);
  }

 private:
  void OnStart2Step();
  Task Remind();

  bool enabledClick = false;
  int clickCount = 0;
  PlayingSound _WindowCreak;
  PlayingSound held_;
};

// The washstand's tap drips; two taps close it.
class InteractiveObject_Washstand : public Component, public PointerDownHandler {
 public:
  static constexpr float kDripDelay = 6;
  static constexpr float kArmDelay = 6;
  static constexpr float kFirstRemind = 6;
  static constexpr float kSecondRemind = 8;
  static constexpr float kThirdRemind = 5;
  static constexpr float kDripVolume = 0.5f;
  static constexpr float kDripPause = 1;
  static constexpr float kAgreeDelay = 3;

  Ref<TweenAnimation> SosokAnim;
  Ref<Animator> WaterDrop;

  int ClickCount() const { return clickCount; }
  bool EnabledClick() const { return enabledClick; }
  const PlayingSound& Drip() const { return _Water; }

  void OnStart() override;
  void OnDestroy() override;
  void OnPointerDown(PointerEventData& e) override;

  template <class D>
  static void Describe(D& d) {
    d.Field("SosokAnim", &InteractiveObject_Washstand::SosokAnim);
    d.Field("WaterDrop", &InteractiveObject_Washstand::WaterDrop);
  }

 private:
  void OnStart3Step();
  Task Remind();

  bool enabledClick = false;
  int clickCount = 0;
  PlayingSound _Water;
};

// The cupboard's door creaks to and fro; one tap shuts it.
class InteractiveObject_Cupboard : public Component, public PointerDownHandler {
 public:
  static constexpr float kCreakDelay = 2;
  static constexpr float kArmDelay = 8;
  static constexpr float kLineDelay = 2;
  static constexpr float kAgreeDelay = 3;
  static constexpr float kRemindWait = 5;

  bool EnabledClick() const { return enabledClick; }

  void OnStart() override;
  void OnDestroy() override;
  void OnPointerDown(PointerEventData& e) override;

  template <class D>
  static void Describe(D&) {}

 private:
  void OnStart4Step();
  Task Remind();

  bool enabledClick = false;
  Ref<Animator> animator;
  PlayingSound _WindowCreak;
};

// The metronome ticks on the shelf; one tap stops its pendulum.
class InteractiveObject_Metronome : public Component, public PointerDownHandler {
 public:
  static constexpr float kTickDelay = 6;
  static constexpr float kLineDelay = 6;
  static constexpr float kArmDelay = 3;
  static constexpr float kRemindWait = 5;
  static constexpr float kTickVolume = 0.5f;

  float PulseScale = 2.7f;  // the pulse's far end; the metronome rests a little under it

  bool EnabledClick() const { return enabledClick; }
  const PlayingSound& Ticking() const { return _Metronom; }

  void OnStart() override;
  void OnDestroy() override;
  void OnPointerDown(PointerEventData& e) override;

  template <class D>
  static void Describe(D& d) {
    d.Field("PulseScale", &InteractiveObject_Metronome::PulseScale);
  }

 private:
  void OnStart5Step();
  Task Remind();

  bool enabledClick = false;
  Ref<Animator> animator;
  PlayingSound _Metronom;
  PlayingSound held_;
  Ref<Tween> anim;
};

}  // namespace engine
