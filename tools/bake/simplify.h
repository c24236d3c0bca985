#pragma once
#include "bake/surface_mesh.h"

namespace bake {

// Removes triangles while the surface stays within `tolerance` metres of where it was; open edges
// stay fixed and paint seams stay on their outlines. Unused vertices are dropped.
void Simplify(SurfaceMesh& mesh, float tolerance);

}  // namespace bake
