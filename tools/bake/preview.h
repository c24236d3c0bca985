#pragma once
#include <string>

#include "engine/render/mesh_data.h"

namespace bake {

// Draws a baked mesh from the front, three-quarters, the side and the back, side by side in one
// picture at dusk light, and writes it as PNG. False with a reason when there is no GL or no file.
bool WritePreview(const engine::MeshData& mesh, const std::string& png_path, std::string& error);

}  // namespace bake
