#pragma once
#include <cstdint>

#include "platform/clock.h"

namespace platform {

// A clock that moves only when the game waits for a frame: exactly one frame per wait.
class SimulatedClock : public Clock {
 public:
  SimulatedClock(int frames_per_second, int64_t start_unix_millis);
  double RealSeconds() const override;
  int64_t UnixMillis() const override;
  void WaitForNextFrame() override { ++frames_; }
  int64_t Frames() const { return frames_; }
  int FramesPerSecond() const { return frames_per_second_; }

 private:
  int frames_per_second_;
  int64_t start_unix_millis_;
  int64_t frames_ = 0;
};

}  // namespace platform
