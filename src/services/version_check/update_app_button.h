#pragma once
#include <string>

#include "framework/widgets/pointer_click_base.h"

namespace engine {

// A button that scenes may place: on Android it shows while an update is pending (also one
// found while the scene runs) and opens the game's store page; elsewhere it stays hidden.
class UpdateAppButton : public widgets::PointerClickBase {
 public:
  void OnCreate() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D&) {}

 protected:
  void Click(PointerEventData& e) override;

 private:
  void OnVersionChecked(std::string new_version);
};

}  // namespace engine
