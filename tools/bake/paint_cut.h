#pragma once
#include "bake/model.h"
#include "bake/surface_mesh.h"

namespace bake {

// Colours the mesh where a paint region holds it. A crisp paint cuts every triangle its outline
// crosses, so the colour edge follows the outline exactly; the cut leaves a seam of paired vertices,
// one of each colour. A soft paint blends vertex colours over its width instead.
void ApplyPaint(const Paint& paint, SurfaceMesh& mesh);

}  // namespace bake
