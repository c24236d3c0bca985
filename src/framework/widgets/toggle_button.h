#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Toggle;
class RectTransform;
}  // namespace engine::ui

namespace engine::widgets {

// The base of a toggle's behaviour: at creation it takes the toggle on its object and listens
// to its changes, as ButtonClickHandler does for a button.
class ToggleButton : public Component {
 public:
  Ref<ui::Toggle> toggle;
  Ref<ui::RectTransform> rectTransform;
  bool center_pivot = true;

  void OnCreate() override;
  // Its change listeners run as the toggle runs them.
  void SetToggle(bool on);

 protected:
  virtual void OnValueChanged(bool on) = 0;

 private:
  void Changed(bool on) { OnValueChanged(on); }
};

}  // namespace engine::widgets
