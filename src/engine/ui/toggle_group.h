#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace engine::ui {

class Toggle;

// Keeps at most one of its toggles on; unless switching off is allowed, the one on stays on
// until another takes its place.
class ToggleGroup : public Component {
 public:
  bool AllowSwitchOff = false;

  Toggle* ActiveToggle() const;
  bool AnyOn() const { return ActiveToggle() != nullptr; }
  void SetAllOff();  // only when switching off is allowed

  template <class D>
  static void Describe(D& d) {
    d.Field("AllowSwitchOff", &ToggleGroup::AllowSwitchOff);
  }

 private:
  friend class Toggle;
  void Join(Toggle& toggle);
  void Leave(Toggle& toggle);
  // Turns the others off; true when `toggle` may become on or off as asked.
  bool Allow(Toggle& toggle, bool on);

  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
