#pragma once
#include <array>
#include <cstdint>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "bake/model.h"

namespace bake {

// Up to four bones and weights that sum to 1.
struct SkinWeights {
  std::array<std::uint8_t, 4> bones{0, 0, 0, 0};
  glm::vec4 weights{1, 0, 0, 0};
};

// How a point of a part follows the rig. The part's bones share it by distance to their segments,
// crossing over smoothly within each bone's blend of the nearest, and the first bone hands it to its
// parent across its root joint, so that a bent elbow or a turned shoulder stays one skin. A part
// of one point bone follows that bone rigidly.
SkinWeights WeighPoint(const Model& model, const Part& part, glm::vec3 point);

}  // namespace bake
