#pragma once
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/object.h"
#include "game/input/interactive_object.h"

namespace engine {

// The living room's lamp: shown once the cups are clean, it glows and wiggles from the moment the
// TV is off, and its one tap ends the episode. On a revisit it stands unlit and never answers.
class InteractiveObject_Lamp_FirstFlour : public InteractiveObject, public PointerDownHandler {
 public:
  static constexpr float kHintInterval = 10;

  Ref<Object> Light;  // carries the HighlighterComponent that pulses it
  bool isClickable = false;

  void OnStart() override;
  void OnDestroy() override;
  void OnPointerDown(PointerEventData& e) override;

  template <class D>
  static void Describe(D& d) {
    InteractiveObject::Describe(d);
    d.Field("Light", &InteractiveObject_Lamp_FirstFlour::Light);
  }

 private:
  void OnTurnOffTv();
  Task Hint();
};

// The lamp as the room shows it before the story brings it in: it stands in the lamp's place from
// the first view on, so that the lamp never appears from nowhere, and puts itself away in the
// frame in which the real lamp is shown.
class LampStandIn : public Component {
 public:
  Ref<Object> Lamp;

  void OnUpdate() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("Lamp", &LampStandIn::Lamp);
  }
};

}  // namespace engine
