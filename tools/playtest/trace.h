#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/trace_events.h"
#include "trace_writer.h"

namespace platform {
class SimulatedClock;
}

namespace engine {

// Everything a run reports, in order: written to the trace at the simulated time, and kept
// since the line before the current one began, for `until` to look back on. Shown events are
// kept but written only when a line waits for them.
class Trace : public TraceEvents {
 public:
  Trace(std::FILE* out, const platform::SimulatedClock& clock);

  void Record(std::string_view kind, std::string_view name,
              const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());
  void Tell(std::string_view kind, std::string_view name, std::string_view group) override;

  // A script line begins: what came before the line before it is forgotten.
  void BeginLine();
  // Whether such an event came since the line before began (name "*" matches any); a shown one
  // found here is written now.
  bool Seen(std::string_view kind, std::string_view name);

  double Seconds() const;

 private:
  struct Kept {
    std::string kind, name;
    double seconds;
    bool written;
  };
  TraceWriter writer_;
  const platform::SimulatedClock& clock_;
  std::vector<Kept> kept_;
  size_t line_start_ = 0;  // in kept_: the first of the current line's events
};

}  // namespace engine
