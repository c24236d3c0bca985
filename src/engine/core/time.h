#pragma once
#include <cstdint>

namespace engine {

struct TimeState {
  float delta = 0, unscaled_delta = 0, scale = 1;
  double now = 0, real_now = 0, last_real = -1;
  uint64_t frame = 0;
  bool in_fixed = false;
};

// Game time. Every value is constant within a frame; the frame loop advances it once.
class Time {
 public:
  static constexpr float kMaxDelta = 0.1f;     // a stall never moves a story by more than this
  static constexpr float kFixedDelta = 0.02f;  // seconds of a fixed step

  static float Delta() { return s_.delta; }                   // scaled seconds of this frame
  static float UnscaledDelta() { return s_.unscaled_delta; }  // real seconds of this frame
  static double Now() { return s_.now; }                      // scaled seconds since start
  static double RealNow() { return s_.real_now; }             // real seconds since start
  static float Scale() { return s_.scale; }
  static void SetScale(float scale) { s_.scale = scale < 0 ? 0 : scale; }
  static uint64_t FrameCount() { return s_.frame; }
  static bool InFixedStep() { return s_.in_fixed; }

  // The frame loop's side.
  static void BeginFrame(double real_seconds);
  static void SetInFixedStep(bool in_fixed) { s_.in_fixed = in_fixed; }
  static void Reset() { s_ = TimeState{}; }

 private:
  static inline TimeState s_{};
};

}  // namespace engine
