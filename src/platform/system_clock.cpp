/*
 * Measures run time on a steady clock, so a change to the machine's date moves only UnixMillis,
 * and paces frames by sleeping until a stored due time.
 */
#include "platform/system_clock.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform {
namespace {

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SystemClock::SystemClock(int max_frames_per_second)
    : frame_seconds_(1.0 / (max_frames_per_second > 0 ? max_frames_per_second : 60)),
      start_(SteadySeconds()) {}

double SystemClock::RealSeconds() const { return SteadySeconds() - start_; }

int64_t SystemClock::UnixMillis() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The due time steps on from its old value, so sleep errors don't add up. With 2 s due and 5 s
// reached, the next falls at 5 s.
void SystemClock::WaitForNextFrame() {
  const double now = RealSeconds();
  if (!capped_) {
    next_frame_ = now;
    return;
  }
  if (next_frame_ > now) std::this_thread::sleep_for(std::chrono::duration<double>(next_frame_ - now));
  // After a long stall start afresh rather than rush to catch up.
  next_frame_ = std::max(next_frame_, now - frame_seconds_) + frame_seconds_;
}

}  // namespace platform
