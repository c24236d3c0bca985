#pragma once
#include <span>

namespace engine {

// Keeps the master mix below full scale without hard clipping: samples up to the knee pass
// unchanged, louder ones bend smoothly towards the ceiling and never reach it.
class SoftLimiter {
 public:
  static constexpr float kKnee = 0.7079f;    // -3 dBFS
  static constexpr float kCeiling = 0.989f;  // about -0.1 dBFS

  static float Apply(float sample);
  static void Apply(std::span<float> samples);
};

}  // namespace engine
