#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui

namespace engine::widgets {

// The base of a button's behaviour: at creation it takes the button on its object, listens to
// its clicks, lets an animator there run in real time (it moves while the game is paused) and,
// when asked, centres the rectangle's pivot so that a press animation scales about the middle.
class ButtonClickHandler : public Component {
 public:
  bool center_pivot = true;
  Ref<ui::Button> button;
  Ref<ui::RectTransform> rectTransform;

  void OnCreate() override;

 protected:
  virtual void OnButtonClick() = 0;

 private:
  void Clicked() { OnButtonClick(); }
};

}  // namespace engine::widgets
