#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "bake/model.h"

namespace bake {

// How much of the sky a point on a model sees (0 shut in, 1 open), from the parts that cast
// occlusion, sampled over `radius` metres along five directions about the normal.
float Occlusion(const Model& model, glm::vec3 point, glm::vec3 normal, float radius);

}  // namespace bake
