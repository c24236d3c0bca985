#pragma once
#include "engine/input/pointer_events.h"
#include "engine/physics/trigger_handler.h"
#include "engine/scene/bound_event.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;

// Calls set up in scene data that carry one value: a call that names no argument of its own is
// given the event's value, a call that names one keeps it.
class CarryingEvent : public BoundEvent {
 public:
  void Invoke(const MethodArg& carried) const;
};

// The drag notifications of its object, handed on to calls set up in scene data. Each carries the
// relay's own object, by its path from the scene's roots.
class ObjectDrag_EventRelay : public Component,
                              public BeginDragHandler,
                              public DragHandler,
                              public EndDragHandler {
 public:
  using DragEvent = CarryingEvent;

  DragEvent DragStart;
  DragEvent DragStay;
  DragEvent DragEnd;

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

  template <class D>
  static void Describe(D& d) {
    d.Field("DragStart", &ObjectDrag_EventRelay::DragStart);
    d.Field("DragStay", &ObjectDrag_EventRelay::DragStay);
    d.Field("DragEnd", &ObjectDrag_EventRelay::DragEnd);
  }
};

// A trigger contact that begins on its object, handed on to calls set up in scene data, carrying
// the other collider's object by its path.
class ObjectTrigger_EventRelay : public Component, public TriggerHandler {
 public:
  using TriggerEvent = CarryingEvent;

  TriggerEvent TriggerEnter;

  void OnTriggerEnter(Collider& other) override;

  template <class D>
  static void Describe(D& d) {
    d.Field("TriggerEnter", &ObjectTrigger_EventRelay::TriggerEnter);
  }
};

// Scene data reads a carrying event as any list of calls.
template <>
struct FieldCodec<CarryingEvent> {
  static void Read(const YAML::Node& n, CarryingEvent& v, LoadContext& c) {
    FieldCodec<BoundEvent>::Read(n, v, c);
  }
  static void Copy(const CarryingEvent& from, CarryingEvent& to, const CloneMap& m) {
    FieldCodec<BoundEvent>::Copy(from, to, m);
  }
};

}  // namespace engine
