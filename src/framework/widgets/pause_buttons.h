#pragma once
#include "framework/widgets/button_click_handler.h"

namespace engine::widgets {

// A button that pauses the game, or resumes it, as `pause` says.
class PauseButton : public ButtonClickHandler {
 public:
  bool pause = true;

  template <class D>
  static void Describe(D& d) {
    d.Field("pause", &PauseButton::pause);
  }

 protected:
  void OnButtonClick() override;
};

// A button that switches the game's pause.
class PauseToggleButton : public ButtonClickHandler {
 protected:
  void OnButtonClick() override;
};

}  // namespace engine::widgets
