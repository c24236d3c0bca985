#pragma once
#include <cstdint>

namespace platform {

// Time as the device gives it. The engine derives game time from RealSeconds() alone, so a
// stepped clock makes a whole run reproducible.
class Clock {
 public:
  virtual ~Clock() = default;
  // Monotonic seconds since the program started.
  virtual double RealSeconds() const = 0;
  // Wall clock: milliseconds since 1970-01-01 UTC.
  virtual int64_t UnixMillis() const = 0;
  // Blocks until the next frame may begin (vsync, a 60 Hz cap, or one simulated step).
  virtual void WaitForNextFrame() = 0;
};

}  // namespace platform
