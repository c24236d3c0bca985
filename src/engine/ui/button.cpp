/*
 * Clicks from the pointer and from code share one path, gated by IsInteractable.
 */
#include "engine/ui/button.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
  if (!IsInteractable()) return;
  OnClick.Invoke();
  clicked();
}

}  // namespace engine::ui
