#pragma once
#include <glm/vec3.hpp>

namespace engine {

// Each component steps on its own toward its target by at most `max_step`; angles travel their
// plain numeric difference, with no wrap at 360.
inline glm::vec3 MoveTowardsEach(glm::vec3 from, glm::vec3 to, float max_step) {
  auto step = [max_step](float a, float b) {
    if (b - a > max_step) return a + max_step;
    if (a - b > max_step) return a - max_step;
    return b;
  };
  return {step(from.x, to.x), step(from.y, to.y), step(from.z, to.z)};
}

}  // namespace engine
