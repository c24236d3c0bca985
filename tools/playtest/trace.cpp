/*
 * Passes every event through Record, which writes it at once unless it is a shown one, and keeps
 * it for Seen. BeginLine, called once per script line, limits how far back Seen can look.
 */
#include "trace.h"

#include "platform/simulated/simulated_clock.h"
#include "script_command.h"

namespace engine {
namespace {

constexpr std::string_view kShown = "shown";

}  // namespace

Trace::Trace(std::FILE* out, const platform::SimulatedClock& clock) : writer_(out), clock_(clock) {}

double Trace::Seconds() const { return static_cast<double>(clock_.Frames()) / clock_.FramesPerSecond(); }

void Trace::Record(std::string_view kind, std::string_view name, const nlohmann::ordered_json& fields) {
  const bool written = kind != kShown;
  if (written) writer_.Write(Seconds(), kind, name, fields);
  kept_.push_back({std::string(kind), std::string(name), Seconds(), written});
}

void Trace::Tell(std::string_view kind, std::string_view name, std::string_view group) {
  nlohmann::ordered_json fields = nlohmann::ordered_json::object();
  if (!group.empty()) fields["group"] = group;
  Record(kind, name, fields);
}

void Trace::BeginLine() {
  // With 5 events kept and line_start_ at 3, the first 3 go and the other 2 stay for one more
  // line.
  kept_.erase(kept_.begin(), kept_.begin() + static_cast<std::ptrdiff_t>(line_start_));
  line_start_ = kept_.size();
}

bool Trace::Seen(std::string_view kind, std::string_view name) {
  for (Kept& k : kept_) {
    if (k.kind != kind || (name != ScriptCommand::kAnyName && k.name != name)) continue;
    // The event keeps its own time, which may be earlier than that of lines already written.
    if (!k.written) writer_.Write(k.seconds, k.kind, k.name);
    k.written = true;
    return true;
  }
  return false;
}

}  // namespace engine
