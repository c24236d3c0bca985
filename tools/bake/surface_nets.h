#pragma once
#include <glm/vec3.hpp>

#include "bake/field.h"
#include "bake/surface_mesh.h"

namespace bake {

// Meshes the zero surface of a field: one vertex per grid cell the surface crosses, snapped onto
// the surface, with the field's gradient as its normal. Closed fields give closed meshes.
SurfaceMesh SurfaceNets(const Field& field, float cell, glm::vec3 colour);

}  // namespace bake
