#pragma once
#include "platform/clock.h"

namespace platform {

// The machine's own clock. WaitForNextFrame holds frames to a rate cap, for when nothing
// else (vsync) paces them.
class SystemClock : public Clock {
 public:
  explicit SystemClock(int max_frames_per_second = 60);
  double RealSeconds() const override;
  int64_t UnixMillis() const override;
  void WaitForNextFrame() override;
  // Off when the display's vsync already paces frames.
  void SetCapped(bool capped) { capped_ = capped; }

 private:
  double frame_seconds_;
  double start_;
  double next_frame_ = 0;
  bool capped_ = true;
};

}  // namespace platform
