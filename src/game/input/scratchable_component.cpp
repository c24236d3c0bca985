/*
 * Retells drag callbacks as scratch events. IsOverSucsessObject remembers from OnDrag whether a
 * listed item was dragged, and OnEndDrag picks the success or failure event by it.
 */
#include "game/input/scratchable_component.h"

#include "engine/input/input.h"

namespace engine {

void ScratchableComponent::OnScratchOverSucsessObject(PointerEventData& e) {
  if (IsCanScratch) OnScratchOverSucsessObjectEvent(e);
}

void ScratchableComponent::OnBeginDrag(PointerEventData& e) {
  // Each scratch earns its own success.
  IsOverSucsessObject = false;
  OnBeginScratchEvent(e);
  // Read after the event, so a begin handler can still allow or refuse this scratch.
  if (IsCanScratch) in_scratch_ = true;
}

void ScratchableComponent::OnDrag(PointerEventData& e) {
  if (!IsCanScratch) return;
  OnScratchEvent(e);
  // The loop runs to its end: an item listed twice raises the event twice per drag step.
  for (const Ref<Object>& item : SuccsessScratchItems) {
    if (item && item.Get() == e.drag_object.Get()) {
      IsOverSucsessObject = true;
      OnScratchOverSucsessObjectEvent(e);
    }
  }
}

void ScratchableComponent::OnEndDrag(PointerEventData& e) {
  OnEndScratchEvent(e);
  in_scratch_ = false;
  if (!IsCanScratch) return;
  const Input::Pointer* pointer = Input::Get().Primary();
  if (pointer && pointer->released && IsOverSucsessObject) {
    OnEndScratchOverSucsessObjectEvent(e);
  } else {
    OnEndScratchOverNotSucsessObjectEvent(e);
  }
}

}  // namespace engine
