#include "engine/sound/soft_limiter.h"

#include <cmath>

namespace engine {

float SoftLimiter::Apply(float sample) {
  const float magnitude = std::fabs(sample);
  if (magnitude <= kKnee) return sample;
  if (std::isnan(sample)) return 0;
  // tanh meets the straight line at the knee with the same slope, so the bend is inaudible
  // there, and it flattens out at the ceiling.
  constexpr float kRange = kCeiling - kKnee;
  const float bent = kKnee + kRange * std::tanh((magnitude - kKnee) / kRange);
  return std::copysign(bent, sample);
}

void SoftLimiter::Apply(std::span<float> samples) {
  // Most blocks stay below the knee all through, which one quick pass finds.
  bool beyond = false;
  for (const float s : samples) beyond |= !(std::fabs(s) <= kKnee);
  if (!beyond) return;
  for (float& s : samples) s = Apply(s);
}

}  // namespace engine
