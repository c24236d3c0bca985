/*
 * Turns drag and trigger callbacks into method calls listed in scene data. The relays hand over an
 * object's path as the carried value, and the shared Invoke sends it by method name to each call's
 * target.
 */
#include "game/input/event_relays.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace engine {

void CarryingEvent::Invoke(const MethodArg& carried) const {
  const std::vector<Call> calls = Calls();  // a call may change this event
  for (const Call& call : calls) {
    Object* target = call.target.Get();
    if (!target) continue;
    // With a carried "Root/Cup", a call without an argument receives "Root/Cup", while one set up
    // with 5 still receives 5.
    const MethodArg& arg = std::holds_alternative<std::monostate>(call.arg) ? carried : call.arg;
    if (ComponentRegistry::Get().SendMessage(*target, call.method, arg) == 0)
      Log::Error(fmt::format("No component of \"{}\" has a method {}", target->Path(), call.method));
  }
}

void ObjectDrag_EventRelay::OnBeginDrag(PointerEventData&) { DragStart.Invoke(GetObject().Path()); }

void ObjectDrag_EventRelay::OnDrag(PointerEventData&) { DragStay.Invoke(GetObject().Path()); }

void ObjectDrag_EventRelay::OnEndDrag(PointerEventData&) { DragEnd.Invoke(GetObject().Path()); }

void ObjectTrigger_EventRelay::OnTriggerEnter(Collider& other) {
  TriggerEnter.Invoke(other.GetObject().Path());
}

}  // namespace engine
