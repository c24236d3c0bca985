/*
 * Writes finished clicks and drags on this component's object to the log, as lines made of object
 * names.
 */
#include "touch_log.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace engine {

void TouchLog::OnPointerClick(PointerEventData& e) {
  Log::Info(fmt::format("{} clicked{}", GetObject().Name(),
                        e.click_count > 1 ? fmt::format(" {} times", e.click_count) : ""));
}

void TouchLog::OnEndDrag(PointerEventData& e) {
  // Null when the finger lifts over nothing; such a drag ends without a line, as does one ending
  // on its own object.
  Object* under = e.hit_object.Get();
  // A drop counts only on another thing that listens too.
  if (under && under != &GetObject() && under->GetComponent<TouchLog>())
    Log::Info(fmt::format("{} dropped on {}", GetObject().Name(), under->Name()));
}

void TouchLog::Say(std::string text) { Log::Info(text); }

}  // namespace engine
