#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/triangle_mesh.h"

namespace engine {

// A rippled sheet of cells x cells unit squares over x, y in [0, cells], facing -z, with its
// triangles numbered two per cell, row by row.
inline TriangleMesh RippledSheet(int cells) {
  std::vector<glm::vec3> positions;
  for (int y = 0; y <= cells; ++y) {
    for (int x = 0; x <= cells; ++x)
      positions.push_back({x, y, 0.4f * std::sin(x * 0.7f) * std::cos(y * 0.3f)});
  }
  std::vector<std::uint32_t> indices;
  auto at = [cells](int x, int y) { return static_cast<std::uint32_t>(y * (cells + 1) + x); };
  for (int y = 0; y < cells; ++y) {
    for (int x = 0; x < cells; ++x) {
      for (std::uint32_t i :
           {at(x, y), at(x + 1, y + 1), at(x + 1, y), at(x, y), at(x, y + 1), at(x + 1, y + 1)}) {
        indices.push_back(i);
      }
    }
  }
  return TriangleMesh(std::move(positions), std::move(indices));
}

}  // namespace engine
