#pragma once
#include "engine/core/event.h"
#include "engine/scene/bound_event.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

// A pressable that answers a click (down and up on it) while interactable: the calls set up in
// scene data, then the code-side handlers.
class Button : public Selectable, public PointerClickHandler {
 public:
  BoundEvent OnClick;
  Event<> clicked;

  void OnPointerClick(PointerEventData& e) override;
  // A click from code, as the pointer would give it.
  void Press();

  template <class D>
  static void Describe(D& d) {
    DescribeSelectable<Button>(d);
    d.Field("OnClick", &Button::OnClick);
    d.Method("Press", &Button::Press);
  }
};

}  // namespace engine::ui
