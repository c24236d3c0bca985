/*
 * Switches toggles on and off and keeps a group to one active member. SetIsOn asks the group
 * first; the group turns the others off through Set, which does not ask again. Membership follows
 * enabling and disabling.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/toggle_group.h"

namespace engine::ui {

bool Toggle::SetIsOn(bool on) {
  if (on == IsOn) return true;
  // A disabled toggle changes without asking; OnEnable applies the group's rule later.
  if (ToggleGroup* group = Group.Get(); group && IsActiveAndEnabled() && !group->Allow(*this, on))
    return false;
  Set(on, true);
  return true;
}

void Toggle::Set(bool on, bool notify) {
  if (on == IsOn) return;
  // State and checkmark are updated before the listeners run, so they see the new value.
  IsOn = on;
  ShowCheckmark();
  if (!notify) return;
  OnValueChanged.Invoke();
  value_changed(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!IsOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* group = Group.Get()) {
    group->Join(*this);
    if (IsOn) group->Allow(*this, true);
  }
  ShowCheckmark();
}

void Toggle::OnDisable() {
  if (ToggleGroup* group = Group.Get()) group->Leave(*this);
  Selectable::OnDisable();
}

void Toggle::ShowCheckmark() {
  if (Graphic* mark = Checkmark.Get()) mark->SetHidden(!IsOn);
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (const Ref<Toggle>& t : toggles_)
    if (Toggle* toggle = t.Get(); toggle && toggle->IsOn) return toggle;
  return nullptr;
}

void ToggleGroup::SetAllOff() {
  if (!AllowSwitchOff) return;
  for (const Ref<Toggle>& t : toggles_)
    if (Toggle* toggle = t.Get()) toggle->Set(false, true);
}

void ToggleGroup::Join(Toggle& toggle) {
  for (const Ref<Toggle>& t : toggles_)
    if (t.Get() == &toggle) return;
  toggles_.push_back(&toggle);
}

void ToggleGroup::Leave(Toggle& toggle) {
  // Also sweeps out references that no longer resolve.
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t.Get() || t.Get() == &toggle; });
}

// Turning on is always granted, after the others have been switched off and their listeners
// notified.
bool ToggleGroup::Allow(Toggle& toggle, bool on) {
  if (!on) return AllowSwitchOff;
  for (const Ref<Toggle>& t : toggles_)
    if (Toggle* other = t.Get(); other && other != &toggle) other->Set(false, true);
  return true;
}

}  // namespace engine::ui
