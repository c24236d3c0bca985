#pragma once
#include "engine/core/event.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/bound_event.h"
#include "engine/scene/component.h"

namespace engine {

// A tap on its object: press and release without the finger leaving it. A press in the very
// frame in which the component was enabled is ignored, so a prop switched on by a tap does not
// answer that same tap.
class ClickableComponent : public Component,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public PointerExitHandler {
 public:
  Event<PointerEventData&> OnPointerDownEvent;  // an accepted press
  Event<PointerEventData&> OnPointerUpEvent;    // the release that ends an accepted press
  BoundEvent OnClick;                           // right after OnPointerUpEvent

  void Init() {}
  bool HasFocus() const { return focus_; }

  void OnEnable() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

  template <class D>
  static void Describe(D& d) {
    d.Field("OnClick", &ClickableComponent::OnClick);
  }

 private:
  bool focus_ = false;
  double enabled_time_ = 0;  // scaled game seconds at the last enable
};

}  // namespace engine
