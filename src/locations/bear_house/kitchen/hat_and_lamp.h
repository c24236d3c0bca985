#pragma once
#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "game/input/interactive_object.h"
#include "game/scene/highlighter_component.h"

namespace engine {

// The magic hat: when the last toy is away it jumps onto its place, and once its jump has ended
// a tap sends the hare into it. Its script sits on a child of the object that moves.
class InteractiveObject_Cylinder : public InteractiveObject, public PointerDownHandler {
 public:
  static constexpr float kWakeDelay = 5;
  static constexpr float kSpeed = 1;      // units a second
  static constexpr float kScaleRate = 8;  // scale units a second

  Ref<Object> TargetTransform;  // its place: final position and scale

  bool ReadyToClick() const { return readyToClick; }

  void OnCreate() override;
  void OnDestroy() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnMagicJumpEndAnimEvent() { readyToClick = true; }

  template <class D>
  static void Describe(D& d) {
    InteractiveObject::Describe(d);
    d.Field("TargetTransform", &InteractiveObject_Cylinder::TargetTransform);
    d.Method("OnMagicJumpEndAnimEvent", &InteractiveObject_Cylinder::OnMagicJumpEndAnimEvent);
  }

 private:
  void OnAllToysCleared();
  void OnStartSleepState();
  Task Wake();
  Task MoveToPos(float speed);

  Ref<Animator> _animation;
  bool readyToClick = false;
};

// The kerosene lamp: it glows and wiggles from the moment the hare goes into the hat, and its tap
// ends the episode.
class InteractiveObject_Lamp_Kitchen : public InteractiveObject, public PointerDownHandler {
 public:
  static constexpr float kHintInterval = 10;

  Ref<HighlighterComponent> Hightlighting;

  void OnCreate() override;
  void OnDestroy() override;
  void OnPointerDown(PointerEventData& e) override;

  template <class D>
  static void Describe(D& d) {
    InteractiveObject::Describe(d);
    d.Field("Hightlighting", &InteractiveObject_Lamp_Kitchen::Hightlighting);
  }

 private:
  void OnCylinderClick();
  void OnStartSleepState();
  void LightOff();
  Task StartAnim();
};

}  // namespace engine
