#include "bake/surface_nets.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace bake {
namespace {

// Cells are sampled in blocks of this many per side; a block whose centre is far from the surface
// takes the centre's value everywhere, which keeps empty space cheap.
constexpr int kBlock = 4;
// Margin in cells around the field's box, and the offset that keeps samples off symmetry planes.
constexpr float kMargin = 2.13f;

}  // namespace

SurfaceMesh SurfaceNets(const Field& field, float cell, glm::vec3 colour) {
  SurfaceMesh mesh;
  const glm::vec3 origin = field.Low() - cell * kMargin;
  const glm::ivec3 size = (glm::ivec3((field.High() - origin) / cell) + 3 + kBlock) / kBlock * kBlock;
  const auto index = [&](glm::ivec3 c) { return (std::size_t(c.z) * size.y + c.y) * size.x + c.x; };
  std::vector<float> grid(std::size_t(size.x) * size.y * size.z);
  const float far = cell * kBlock * 1.15f;  // a little over half a block's diagonal
  for (int z = 0; z < size.z; z += kBlock)
    for (int y = 0; y < size.y; y += kBlock)
      for (int x = 0; x < size.x; x += kBlock) {
        const float centre = field.Distance(origin + (glm::vec3(x, y, z) + (kBlock - 1) * 0.5f) * cell);
        const bool empty = std::abs(centre) > far;
        for (int k = 0; k < kBlock * kBlock * kBlock; ++k) {
          const glm::ivec3 c(x + k % kBlock, y + k / kBlock % kBlock, z + k / (kBlock * kBlock));
          grid[index(c)] = empty ? centre : field.Distance(origin + glm::vec3(c) * cell);
        }
      }

  // One vertex per cell with a sign change: the mean of its edge crossings, then pulled onto the surface.
  std::unordered_map<std::size_t, std::uint32_t> vertex_of;
  std::vector<std::size_t> cells;  // in the order their vertices were made, so output is repeatable
  for (int z = 0; z + 1 < size.z; ++z)
    for (int y = 0; y + 1 < size.y; ++y)
      for (int x = 0; x + 1 < size.x; ++x) {
        const glm::ivec3 c(x, y, z);
        float d[8];
        int inside = 0;
        for (int i = 0; i < 8; ++i)
          inside += (d[i] = grid[index(c + glm::ivec3(i & 1, i >> 1 & 1, i >> 2))]) < 0;
        if (inside == 0 || inside == 8) continue;
        glm::vec3 sum(0);
        int crossings = 0;
        for (int i = 0; i < 8; ++i)
          for (const int axis : {1, 2, 4}) {
            if (i & axis || (d[i] < 0) == (d[i | axis] < 0)) continue;
            const glm::vec3 a(i & 1, i >> 1 & 1, i >> 2);
            const glm::vec3 b((i | axis) & 1, (i | axis) >> 1 & 1, (i | axis) >> 2);
            sum += a + (b - a) * (d[i] / (d[i] - d[i | axis]));
            ++crossings;
          }
        glm::vec3 p = origin + (glm::vec3(c) + sum / float(crossings)) * cell;
        const glm::vec3 g = field.Gradient(p, cell * 0.1f);
        p -= g * std::clamp(field.Distance(p) / (glm::dot(g, g) + 1e-4f), -cell * 0.5f, cell * 0.5f);
        const glm::vec3 n = field.Gradient(p, cell * 0.3f);
        cells.push_back(index(c));
        vertex_of[index(c)] = mesh.Add(p, glm::normalize(n + glm::vec3(1e-7f)), colour);
      }

  // A quad around every grid edge with a sign change, joining the four cells that share that edge.
  for (const std::size_t key : cells) {
    const int x = int(key % size.x), y = int(key / size.x % size.y),
              z = int(key / (std::size_t(size.x) * size.y));
    const glm::ivec3 c(x, y, z);
    for (int axis = 0; axis < 3; ++axis) {
      glm::ivec3 e(0), u(0), w(0);
      e[axis] = u[(axis + 1) % 3] = w[(axis + 2) % 3] = 1;
      if (c[(axis + 1) % 3] == 0 || c[(axis + 2) % 3] == 0) continue;
      const bool inside = grid[index(c)] < 0;
      if (inside == (grid[index(c + e)] < 0)) continue;
      std::uint32_t q[4];
      int found = 0;
      for (const glm::ivec3 n : {c, c - u, c - u - w, c - w}) {
        const auto it = vertex_of.find(index(n));
        if (it != vertex_of.end()) q[found++] = it->second;
      }
      if (found < 4) continue;
      // Counter-clockwise seen from outside in the engine's left-handed frame.
      if (inside) std::swap(q[1], q[3]);
      // Split along the shorter diagonal.
      if (glm::distance(mesh.positions[q[0]], mesh.positions[q[2]]) >
          glm::distance(mesh.positions[q[1]], mesh.positions[q[3]]))
        std::rotate(q, q + 1, q + 4);
      mesh.indices.insert(mesh.indices.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    }
  }
  return mesh;
}

}  // namespace bake
