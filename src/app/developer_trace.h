#pragma once
#include <memory>

#include "engine/core/trace_events.h"
#include "platform/platform.h"

namespace engine {

// A developer's switch of the desktop program: with LAMPLIGHT_TRACE set (to anything but 0), it
// prints the lines of playtest's trace on standard output, one JSON object a line, timed in the
// game's unscaled seconds: the scenes that become active, the sounds, the settings that change,
// the log and the other happenings, and a "frame" line as each frame ends, so that a reader knows
// the game's time between them. A test in a real window follows the game by them.
class DeveloperTrace : public TraceEvents {
 public:
  static bool Wanted();

  // Listens from now on; the game must see the device through Device(), whose settings store
  // reports the changes.
  explicit DeveloperTrace(platform::Platform& device);
  ~DeveloperTrace() override;
  DeveloperTrace(const DeveloperTrace&) = delete;
  DeveloperTrace& operator=(const DeveloperTrace&) = delete;

  platform::Platform& Device();
  // Once the game exists (its start resets what listens to the log and the scenes): follows
  // them, and tells the scene that booting made active without raising a change.
  void FollowGame();
  void Booted();
  void FrameEnded();

  void Tell(std::string_view kind, std::string_view name, std::string_view group) override;

 private:
  class Seen;
  std::unique_ptr<Seen> seen_;
  int log_listener_ = -1;
};

}  // namespace engine
