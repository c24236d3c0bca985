#pragma once
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/render/point_light_component.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/input/interactive_object.h"

namespace engine {

// Points at what the child should use next in the kitchen after 20 s without progress: the
// fridge, a carrot, the bucket, the fridge again to shut it, and the magic hat. It follows the
// kitchen's events; a marker once shown stays until the story moves past it.
class SceneHelper_GrumokHouse_FirstFlour_Kitchen : public Component {
 public:
  static constexpr float kDelay = 20;

  Ref<Object> RefregiratorHelper;
  Ref<Object> CarrotHelper;
  Ref<Object> BucketHelper;
  Ref<Object> HatHelper;

  void OnStart() override;
  void OnDestroy() override { StopAllTasks(); }

  template <class D>
  static void Describe(D& d) {
    using H = SceneHelper_GrumokHouse_FirstFlour_Kitchen;
    d.Field("RefregiratorHelper", &H::RefregiratorHelper);
    d.Field("CarrotHelper", &H::CarrotHelper);
    d.Field("BucketHelper", &H::BucketHelper);
    d.Field("HatHelper", &H::HatHelper);
  }

 private:
  void OnOpenRefrigirator();
  void OnEatCarrot();
  void OnDraggedCarrot(Object* carrot);
  void OnCollectedCarrot();
  void OnCloseRefrigirator();
  void OnAllToysCleared();
  void OnCylinderClick();
  void Timer(const Ref<Object>& target);
  static void Hide(const Ref<Object>& marker);
  Task ActivateHelper(float delay, Ref<Object> target);
};

// A swarm of bees that counts taps: after TouchCountForSuccess taps it stops answering until the
// scene's input state is raised again.
class InteractiveObject_BeeSwarm : public InteractiveObject, public PointerDownHandler {
 public:
  int TouchCountForSuccess = 3;
  int TapAmmount() const { return _tapAmmount; }

  void Init() override;
  void StartInteract() override;
  void OnDestroy() override;
  void OnPointerDown(PointerEventData& e) override;

  template <class D>
  static void Describe(D& d) {
    InteractiveObject::Describe(d);
    d.Field("TouchCountForSuccess", &InteractiveObject_BeeSwarm::TouchCountForSuccess);
  }

 private:
  void OnControlState(bool state) { ControllEnabled = state; }
  int _tapAmmount = 0;
};

// A flame's light that flickers for as long as it lives. Our lights carry no alpha: the drawn
// alpha scales the light's intensity as it was at start.
class InteractiveObject_Torch : public Component {
 public:
  static constexpr float kDelay = 0.5f;
  static constexpr float kAlphaFrom = 0.8f;
  static constexpr float kAlphaTo = 1;

  Ref<PointLightSource> _light;

  void OnStart() override;
  void OnDestroy() override { StopAllTasks(); }

  template <class D>
  static void Describe(D& d) {
    d.Field("_light", &InteractiveObject_Torch::_light);
  }

 private:
  Task Flicker(float delay);
  float base_intensity_ = 1;
};

}  // namespace engine
