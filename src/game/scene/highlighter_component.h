#pragma once
#include "engine/core/ref.h"
#include "engine/render/point_light_component.h"
#include "engine/scene/component.h"

namespace engine {

// Pulses a lamp's light so that the child notices it: the intensity rises and falls between 0
// and a peak drawn from [From, To], at Speed intensity units a second, while enabled.
class HighlighterComponent : public Component {
 public:
  Ref<PointLightSource> Light;
  float From = 0.3f;
  float To = 2;
  float Speed = 1;  // intensity units per second
  float Delay = 0;  // seconds before the pulse starts
  bool PlayOnAwake = true;
  float NextIntensity = 0;  // the current peak

  void OnEnable() override;
  void OnDisable() override;
  // Another call runs a second pulse beside the first.
  void StartTween();

  template <class D>
  static void Describe(D& d) {
    d.Field("Light", &HighlighterComponent::Light);
    d.Field("From", &HighlighterComponent::From);
    d.Field("To", &HighlighterComponent::To);
    d.Field("Speed", &HighlighterComponent::Speed);
    d.Field("Delay", &HighlighterComponent::Delay);
    d.Field("PlayOnAwake", &HighlighterComponent::PlayOnAwake);
    d.Method("StartTween", &HighlighterComponent::StartTween);
  }

 private:
  Task Pulse();
  void SetIntensity(float intensity);
};

}  // namespace engine
