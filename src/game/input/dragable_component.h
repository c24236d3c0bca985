#pragma once
#include "engine/core/event.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"

namespace engine {

// Drag notifications of its object as plain events, for a prop that reacts to a drag without
// being carried by it (a lid that opens when pulled, say).
class DragableComponent : public Component,
                          public BeginDragHandler,
                          public DragHandler,
                          public EndDragHandler {
 public:
  using DragHandlerEvent = Event<PointerEventData&>;

  DragHandlerEvent OnBeginDragEvent;
  DragHandlerEvent OnDragEvent;
  DragHandlerEvent OnEndDragEvent;

  void Init() {}

  void OnBeginDrag(PointerEventData& e) override {
    if (!OnBeginDragEvent.Empty()) OnBeginDragEvent(e);
  }
  void OnDrag(PointerEventData& e) override {
    if (!OnDragEvent.Empty()) OnDragEvent(e);
  }
  void OnEndDrag(PointerEventData& e) override {
    if (!OnEndDragEvent.Empty()) OnEndDragEvent(e);
  }

  template <class D>
  static void Describe(D&) {}
};

}  // namespace engine
