#pragma once
#include <string>

#include "framework/scenes/scenes.h"
#include "framework/widgets/pointer_click_base.h"

namespace engine::widgets {

// A tap that changes the scene: to safeTarget by name when it is set, else to target; it may
// first set the analytics game mode back to 0.
class GoToSceneButton : public PointerClickBase {
 public:
  std::string safeTarget;
  bool resetGameMode = false;
  Scenes target = Scenes::None;

  template <class D>
  static void Describe(D& d) {
    d.Field("safeTarget", &GoToSceneButton::safeTarget);
    d.Field("resetGameMode", &GoToSceneButton::resetGameMode);
    d.Field("target", &GoToSceneButton::target);
  }

 protected:
  void Click(PointerEventData& e) override;
};

}  // namespace engine::widgets
