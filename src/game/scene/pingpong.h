#pragma once
#include <cmath>

namespace engine {

// The triangle wave that rises from 0 at t = 0 to length at t = length, falls back to 0 at
// 2 x length and repeats.
inline float PingPong(float t, float length) {
  if (length <= 0) return 0;
  const float period = 2 * length;
  float m = std::fmod(t, period);
  if (m < 0) m += period;
  return length - std::fabs(m - length);
}

}  // namespace engine
