#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_animation.h"

namespace engine {

// The candlestick. Once the bear is awake it pulses until it is tapped, and the bear lights its
// candles; at tidy-up it goes to its place on the mantel. When the television is off each tap
// puts out one flame and darkens the room, and the last flame ends the evening.
class InteractiveObject_Candlestick : public Component, public PointerDownHandler {
 public:
  static constexpr float kPulseWait = 2;
  static constexpr float kDarkerByFlame = 0.3f;
  static constexpr float kDarkenSpeed = 3;

  std::vector<Ref<Object>> Torch;  // the flames, put out first to last
  Ref<Object> target;              // its place from the first night noise on

  bool Enabled() const { return _enabled; }
  bool IsOn() const { return _isOn; }

  void OnStart() override;
  void OnDestroy() override { StopAllTasks(); }
  void OnPointerDown(PointerEventData& e) override;

  template <class D>
  static void Describe(D& d) {
    d.Field("Torch", &InteractiveObject_Candlestick::Torch);
    d.Field("target", &InteractiveObject_Candlestick::target);
  }

 private:
  void OnReadyTurnOffLight() { _enabled = true; }
  void OnEndWakeUp();
  void OnStart1Step();
  Task HelpRemind();

  bool _enabled = false;
  bool _isOn = false;
  Ref<TweenAnimation> anim;
};

}  // namespace engine
