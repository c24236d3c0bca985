#include "bake/paint_cut.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace bake {
namespace {

// Each pass halves the edges where the outline bends: it keeps a quarter of a cell's detail there.
constexpr int kRefinePasses = 2;
// Where the region's distance at an edge's middle strays less than this share of the edge's length
// from the mean of its ends, the outline runs straight enough across it for a single cut.
constexpr float kStraight = 0.03f;

// Splits at its middle every edge that a bending outline crosses or may pass between its ends (the
// region distance changes by at most the edge's length along it), and re-cuts the triangles around
// them, so that neighbours share their new vertices.
void RefineNearOutline(const Paint& paint, SurfaceMesh& mesh, std::vector<float>& d) {
  std::unordered_map<std::uint64_t, std::int64_t> middles;
  const auto middle = [&](std::uint32_t a, std::uint32_t b) -> std::int64_t {
    const std::uint64_t key = std::uint64_t(std::min(a, b)) << 32 | std::max(a, b);
    auto [it, fresh] = middles.try_emplace(key, -1);
    if (!fresh) return it->second;
    const float length = glm::distance(mesh.positions[a], mesh.positions[b]);
    if ((d[a] < 0) == (d[b] < 0) && std::abs(d[a]) + std::abs(d[b]) >= length) return -1;
    const glm::vec3 p = (mesh.positions[a] + mesh.positions[b]) * 0.5f;
    const float at_middle = paint.region.Distance(p);
    if (std::abs(at_middle - (d[a] + d[b]) * 0.5f) < kStraight * length) return -1;
    it->second = std::int64_t(mesh.Add(p, glm::normalize(mesh.normals[a] + mesh.normals[b]),
                                       (mesh.colours[a] + mesh.colours[b]) * 0.5f));
    d.push_back(at_middle);
    return it->second;
  };
  const std::size_t triangles = mesh.TriangleCount();
  std::vector<std::uint32_t> out;
  out.reserve(mesh.indices.size());
  for (std::size_t t = 0; t < triangles; ++t) {
    std::uint32_t v[3] = {mesh.indices[3 * t], mesh.indices[3 * t + 1], mesh.indices[3 * t + 2]};
    std::int64_t m[3] = {middle(v[0], v[1]), middle(v[1], v[2]), middle(v[2], v[0])};
    const int split = (m[0] >= 0) + (m[1] >= 0) + (m[2] >= 0);
    // Turn the corners (keeping the winding) so that a lone split edge comes first, or a lone
    // whole edge last.
    const auto turn = [&] {
      std::swap(v[0], v[1]), std::swap(v[1], v[2]);
      std::swap(m[0], m[1]), std::swap(m[1], m[2]);
    };
    if (split == 1)
      while (m[0] < 0) turn();
    else if (split == 2)
      while (m[2] >= 0) turn();
    const auto m0 = std::uint32_t(m[0]), m1 = std::uint32_t(m[1]), m2 = std::uint32_t(m[2]);
    switch (split) {
      case 0:
        out.insert(out.end(), {v[0], v[1], v[2]});
        break;
      case 1:
        out.insert(out.end(), {v[0], m0, v[2], m0, v[1], v[2]});
        break;
      case 2:
        out.insert(out.end(), {m0, v[1], m1, v[0], m0, m1, v[0], m1, v[2]});
        break;
      default:
        out.insert(out.end(), {v[0], m0, m2, m0, v[1], m1, m2, m1, v[2], m0, m1, m2});
        break;
    }
  }
  mesh.indices = std::move(out);
}

}  // namespace

void ApplyPaint(const Paint& paint, SurfaceMesh& mesh) {
  // Keeps the outline off vertices, where a cut would leave slivers of no area.
  constexpr float kNudge = 1e-5f;
  std::vector<float> d(mesh.VertexCount());
  for (std::size_t i = 0; i < d.size(); ++i) d[i] = paint.region.Distance(mesh.positions[i]);
  if (paint.soft == 0)
    for (int pass = 0; pass < kRefinePasses; ++pass) RefineNearOutline(paint, mesh, d);
  for (float& distance : d)
    if (paint.soft == 0 && std::abs(distance) < kNudge) distance = kNudge;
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
