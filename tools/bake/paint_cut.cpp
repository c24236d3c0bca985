#include "bake/paint_cut.h"

#include <cmath>
#include <unordered_map>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace bake {

void ApplyPaint(const Paint& paint, SurfaceMesh& mesh) {
  // Keeps the outline off vertices, where a cut would leave slivers of no area.
  constexpr float kNudge = 1e-5f;
  std::vector<float> d(mesh.VertexCount());
  for (std::size_t i = 0; i < d.size(); ++i) {
    d[i] = paint.region.Distance(mesh.positions[i]);
    if (paint.soft == 0 && std::abs(d[i]) < kNudge) d[i] = kNudge;
  }
  if (paint.soft > 0) {
    for (std::size_t i = 0; i < d.size(); ++i)
      mesh.colours[i] =
          glm::mix(paint.colour, mesh.colours[i], glm::smoothstep(-paint.soft, paint.soft, d[i]));
    return;
  }

  // Each cut edge gets two vertices at one point: the outer colour first, the paint second.
  std::unordered_map<std::uint64_t, std::uint32_t> cuts;
  const auto cut = [&](std::uint32_t a, std::uint32_t b, bool painted) {
    const std::uint64_t key = std::uint64_t(std::min(a, b)) << 32 | std::max(a, b);
    auto [it, fresh] = cuts.try_emplace(key, std::uint32_t(mesh.VertexCount()));
    if (fresh) {
      const float t = d[a] / (d[a] - d[b]);
      const glm::vec3 p = glm::mix(mesh.positions[a], mesh.positions[b], t);
      const glm::vec3 n = glm::normalize(glm::mix(mesh.normals[a], mesh.normals[b], t));
      mesh.Add(p, n, d[a] >= 0 ? mesh.colours[a] : mesh.colours[b]);
      mesh.Add(p, n, paint.colour);
    }
    return it->second + (painted ? 1 : 0);
  };
  const std::size_t triangles = mesh.TriangleCount();
  for (std::size_t t = 0; t < triangles; ++t) {
    std::uint32_t v[3] = {mesh.indices[3 * t], mesh.indices[3 * t + 1], mesh.indices[3 * t + 2]};
    const int inside = (d[v[0]] < 0) + (d[v[1]] < 0) + (d[v[2]] < 0);
    if (inside == 0 || inside == 3) continue;
    // Rotate (keeping the winding) so the vertex alone on its side comes first.
    const bool lone_inside = inside == 1;
    while ((d[v[0]] < 0) != lone_inside) std::swap(v[0], v[1]), std::swap(v[1], v[2]);
    const std::uint32_t near_a = cut(v[0], v[1], lone_inside), near_b = cut(v[0], v[2], lone_inside);
    const std::uint32_t far_a = cut(v[0], v[1], !lone_inside), far_b = cut(v[0], v[2], !lone_inside);
    mesh.indices[3 * t] = v[0];
    mesh.indices[3 * t + 1] = near_a;
    mesh.indices[3 * t + 2] = near_b;
    mesh.indices.insert(mesh.indices.end(), {far_a, v[1], v[2], far_a, v[2], far_b});
  }
  for (std::size_t i = 0; i < d.size(); ++i)
    if (d[i] < 0) mesh.colours[i] = paint.colour;
}

}  // namespace bake
