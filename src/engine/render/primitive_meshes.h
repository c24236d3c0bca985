#pragma once
#include <optional>
#include <string_view>

#include "engine/render/mesh_data.h"

namespace engine {

// Plain white shapes for tests and placeholders, one metre across, centred on the origin:
// "sphere", "box", "plane" (flat on y = 0, facing up) and "cylinder" (along y). Material and
// colour come from the renderer that draws them. None for another name.
std::optional<MeshData> MakePrimitive(std::string_view name);

}  // namespace engine
