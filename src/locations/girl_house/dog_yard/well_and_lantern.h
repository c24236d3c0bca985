#pragma once
#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/render/point_light_component.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

class ClickableComponent;

// The yard's lantern: dark and guttering until the child lights it, which sends the dog to the
// well; at the end it waits to be put out, which ends the yard.
class InteractiveObject_Lamp : public Component {
 public:
  static constexpr float kFlickFrom = 0.2f;  // seconds between flickers
  static constexpr float kFlickTo = 0.7f;
  static constexpr float kIntensityFrom = 2;
  static constexpr float kIntensityTo = 5;
  static constexpr float kHaloShare = 0.1f;
  static constexpr float kFingerDelay = 5;

  Ref<PointLightSource> FlickLight;
  Ref<PointLightSource> HaloLight;
  Ref<Object> LanternLight;
  Ref<Object> TutorialFinger;

  bool IsLit() const { return LanternLight && LanternLight->ActiveSelf(); }

  void OnStart() override;
  void OnDestroy() override { StopAllTasks(); }

  template <class D>
  static void Describe(D& d) {
    d.Field("FlickLight", &InteractiveObject_Lamp::FlickLight);
    d.Field("HaloLight", &InteractiveObject_Lamp::HaloLight);
    d.Field("LanternLight", &InteractiveObject_Lamp::LanternLight);
    d.Field("TutorialFinger", &InteractiveObject_Lamp::TutorialFinger);
  }

 private:
  void OnWaitTurnOnLight();
  void OnWaitTurnOffLight();
  void OnLightTap(PointerEventData& e);
  void OnOffTap(PointerEventData& e);
  Task Flicker();
  Task RemindFinger();
  ClickableComponent* Click() const;
};

// The well: the child lowers the bucket with a tap, winds it up with a tap for each turn of the
// crank, tips it out and pours three helpings into the dog's bowl. Its clips' events stop and
// start its animator at each crank stop and say when the next tap may come.
class InteractiveObject_Well : public Component {
 public:
  enum class WellState { First = 0, Spin = 1, End = 2, Filling = 3 };
  static constexpr int kPours = 3;
  static constexpr float kRemindFrom = 5;
  static constexpr float kRemindTo = 10;
  static constexpr float kFirstFingerWait = 5;

  WellState state = WellState::First;
  int currentClick = 0;
  bool isClickable = false;
  Ref<Object> Vidro;
  Ref<Object> WaterParticle;
  Ref<Object> FirstTutorialFinger;
  Ref<Object> TurnTutorialFinger;

  void OnStart() override;
  void OnDestroy() override { StopAllTasks(); }

  void Play_M_98();
  void Play_M_100();
  void OnStartFallingAnimEvent();
  void OnWellWaterFallAnimEvent();
  void OnStopFallingAnimEvent();
  void OnSpinAnimEvent();
  void OnEndMovingUpVedroAnimEvent();
  void OnEndFirstAnimEvent();
  void OnVedroOutAnimEvent();
  void OnWellEndWaterAnimEvent();
  void OnEndSideAnimEvent();
  void OnEndFillingAnimEvent();
  void OnStartFillingWaterAnimEvent();
  void OnEndFillingWaterAnimEvent() {}

  template <class D>
  static void Describe(D& d) {
    using W = InteractiveObject_Well;
    d.Field("Vidro", &W::Vidro);
    d.Field("WaterParticle", &W::WaterParticle);
    d.Field("FirstTutorialFinger", &W::FirstTutorialFinger);
    d.Field("TurnTutorialFinger", &W::TurnTutorialFinger);
    d.Method("Play_M_98", &W::Play_M_98);
    d.Method("Play_M_100", &W::Play_M_100);
    d.Method("OnStartFallingAnimEvent", &W::OnStartFallingAnimEvent);
    d.Method("OnWellWaterFallAnimEvent", &W::OnWellWaterFallAnimEvent);
    d.Method("OnStopFallingAnimEvent", &W::OnStopFallingAnimEvent);
    d.Method("OnSpinAnimEvent", &W::OnSpinAnimEvent);
    d.Method("OnEndMovingUpVedroAnimEvent", &W::OnEndMovingUpVedroAnimEvent);
    d.Method("OnEndFirstAnimEvent", &W::OnEndFirstAnimEvent);
    d.Method("OnVedroOutAnimEvent", &W::OnVedroOutAnimEvent);
    d.Method("OnWellEndWaterAnimEvent", &W::OnWellEndWaterAnimEvent);
    d.Method("OnEndSideAnimEvent", &W::OnEndSideAnimEvent);
    d.Method("OnEndFillingAnimEvent", &W::OnEndFillingAnimEvent);
    d.Method("OnStartFillingWaterAnimEvent", &W::OnStartFillingWaterAnimEvent);
    d.Method("OnEndFillingWaterAnimEvent", &W::OnEndFillingWaterAnimEvent);
  }

 private:
  void OnWaitClickWell();
  void OnPointerDown(PointerEventData& e);
  void OnPointerUp(PointerEventData&) {}
  Task RemindWell();
  Task RemindSpinWell();
  Task RemindFilling();

  Ref<Animator> animator;
};

}  // namespace engine
