/*
 * Funnels every static teller through one helper, which tags the report with its kind and calls
 * the registered listener at once, within the teller's own call.
 */
#include "engine/core/trace_events.h"

namespace engine {
namespace {

TraceEvents* listener = nullptr;

// The views go through uncopied, so a listener that keeps the text after Tell returns must copy
// it.
void TellListener(std::string_view kind, std::string_view name, std::string_view group = {}) {
  if (listener) listener->Tell(kind, name, group);
}

}  // namespace

// Replaces the previous listener without deleting it; nothing here owns the pointer.
void TraceEvents::SetListener(TraceEvents* l) { listener = l; }
bool TraceEvents::Listening() { return listener != nullptr; }

void TraceEvents::Sound(std::string_view clip, std::string_view group) { TellListener("sound", clip, group); }
void TraceEvents::Missing(std::string_view what) { TellListener("missing", what); }
void TraceEvents::Vibrate(std::string_view pattern) { TellListener("vibrate", pattern); }
void TraceEvents::Movie(std::string_view name) { TellListener("movie", name); }
void TraceEvents::Ad(std::string_view placement) { TellListener("ad", placement); }
void TraceEvents::Analytics(std::string_view event) { TellListener("analytics", event); }
void TraceEvents::Notification(std::string_view name) { TellListener("notification", name); }
void TraceEvents::Shown(std::string_view object_path) { TellListener("shown", object_path); }

}  // namespace engine
