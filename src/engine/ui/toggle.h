#pragma once
#include "engine/core/event.h"
#include "engine/scene/bound_event.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class ToggleGroup;

// An on-off switch: a click flips it (as its group allows), its checkmark shows while on, and a
// change calls OnValueChanged (scene data) and value_changed (code).
class Toggle : public Selectable, public PointerClickHandler {
 public:
  bool IsOn = false;
  Ref<ToggleGroup> Group;
  Ref<Graphic> Checkmark;
  BoundEvent OnValueChanged;
  Event<bool> value_changed;

  // False when the group refuses (the last one on, with switching off not allowed).
  bool SetIsOn(bool on);
  void OnPointerClick(PointerEventData& e) override;
  void OnEnable() override;
  void OnDisable() override;

  template <class D>
  static void Describe(D& d) {
    DescribeSelectable<Toggle>(d);
    d.Field("IsOn", &Toggle::IsOn);
    d.Field("Group", &Toggle::Group);
    d.Field("Checkmark", &Toggle::Checkmark);
    d.Field("OnValueChanged", &Toggle::OnValueChanged);
  }

 private:
  friend class ToggleGroup;
  // Changes the state without asking the group.
  void Set(bool on, bool notify);
  void ShowCheckmark();
};

}  // namespace engine::ui
