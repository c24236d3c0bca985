#pragma once
#include <cmath>

#include <glm/glm.hpp>

namespace engine::Utils {

// The change per second that moves current to target in the duration; 0 for no duration.
inline float CalcMultiplier(float current, float target, float duration) {
  if (duration == 0) return 0;
  return (1 / duration) * std::fabs(target - current);
}
inline float CalcMultiplier(const glm::vec3& current, const glm::vec3& target, float duration) {
  if (duration == 0) return 0;
  return glm::length(target - current) / duration;
}

}  // namespace engine::Utils
