#pragma once
#include <functional>

#include "engine/core/event.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Selectable;
}

namespace engine::widgets {

// A tap on its object that honours the object's control: while that control is not
// interactable the tap is ignored; an object without a control always passes taps on.
class PointerClickBase : public Component, public engine::PointerClickHandler {
 public:
  Ref<ui::Selectable> selectable;  // found at creation

  void OnCreate() override;
  void OnPointerClick(PointerEventData& e) final;

 protected:
  virtual void Click(PointerEventData& e) = 0;
};

// A tap as an event that code listens to.
class PointerClickHandler : public PointerClickBase {
 public:
  Event<PointerEventData&> click;

  // Adds a listener that lives as long as its owner; the handler again, for chaining.
  PointerClickHandler& OnClick(const Tracked* owner, std::function<void(PointerEventData&)> action);

 protected:
  void Click(PointerEventData& e) override;
};

}  // namespace engine::widgets
