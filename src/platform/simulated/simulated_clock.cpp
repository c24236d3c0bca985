#include "platform/simulated/simulated_clock.h"

namespace platform {

SimulatedClock::SimulatedClock(int frames_per_second, int64_t start_unix_millis)
    : frames_per_second_(frames_per_second > 0 ? frames_per_second : 60),
      start_unix_millis_(start_unix_millis) {}

// Derived from the frame count, not summed, so a long run does not drift.
double SimulatedClock::RealSeconds() const { return static_cast<double>(frames_) / frames_per_second_; }

int64_t SimulatedClock::UnixMillis() const {
  return start_unix_millis_ + frames_ * 1000 / frames_per_second_;
}

}  // namespace platform
