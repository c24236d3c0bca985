/*
 * Passes a tap to Click unless the object's control refuses it; PointerClickHandler then raises
 * its event with the same event data.
 */
#include "framework/widgets/pointer_click_base.h"

#include "engine/ui/selectable.h"

namespace engine::widgets {

void PointerClickBase::OnCreate() { selectable = GetComponent<ui::Selectable>(); }

void PointerClickBase::OnPointerClick(PointerEventData& e) {
  // Interactability is read at each tap, so later changes to the control count.
  if (!selectable || selectable->IsInteractable()) Click(e);
}

PointerClickHandler& PointerClickHandler::OnClick(const Tracked* owner,
                                                  std::function<void(PointerEventData&)> action) {
  click.Add(owner, std::move(action));
  return *this;
}

void PointerClickHandler::Click(PointerEventData& e) { click(e); }

}  // namespace engine::widgets
