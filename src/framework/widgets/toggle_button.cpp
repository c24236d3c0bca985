/*
 * Finds the toggle and rectangle at creation and forwards the toggle's changes to the derived
 * class. Without a toggle an error is logged, SetToggle does nothing, and the control is still
 * prepared.
 */
#include "framework/widgets/toggle_button.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "framework/widgets/control_setup.h"

namespace engine::widgets {

void ToggleButton::OnCreate() {
  rectTransform = GetComponent<ui::RectTransform>();
  toggle = GetComponent<ui::Toggle>();
  if (toggle)
    toggle->value_changed.Add(this, &ToggleButton::Changed);
  else
    Log::Error(fmt::format("ToggleButton: no toggle on {}", GetObject().Name()));
  PrepareControl(GetObject(), rectTransform.Get(), center_pivot);
}

void ToggleButton::SetToggle(bool on) {
  if (toggle) toggle->SetIsOn(on);
}

}  // namespace engine::widgets
