#pragma once
#include <vector>

#include "engine/core/event.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"

namespace engine {

// The drags of its object told as scratches, with a list of the items that count as scratched.
class ScratchableComponent : public Component,
                             public BeginDragHandler,
                             public DragHandler,
                             public EndDragHandler {
 public:
  std::vector<Ref<Object>> SuccsessScratchItems;
  bool IsCanScratch = false;
  bool IsOverSucsessObject = false;  // an accepted item was dragged in this scratch

  Event<PointerEventData&> OnBeginScratchEvent;
  Event<PointerEventData&> OnScratchEvent;
  Event<PointerEventData&> OnEndScratchEvent;
  Event<PointerEventData&> OnScratchOverSucsessObjectEvent;
  Event<PointerEventData&> OnEndScratchOverNotSucsessObjectEvent;
  Event<PointerEventData&> OnEndScratchOverSucsessObjectEvent;

  bool IsInScratch() const { return in_scratch_; }
  void OnScratchOverSucsessObject(PointerEventData& e);

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

  template <class D>
  static void Describe(D& d) {
    d.Field("SuccsessScratchItems", &ScratchableComponent::SuccsessScratchItems);
    d.Field("IsCanScratch", &ScratchableComponent::IsCanScratch);
  }

 private:
  bool in_scratch_ = false;
};

}  // namespace engine
