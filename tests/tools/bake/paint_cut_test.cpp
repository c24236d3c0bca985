#include "bake/paint_cut.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include "bake/surface_nets.h"

namespace bake {
namespace {

constexpr glm::vec3 kWhite{1, 1, 1};
constexpr glm::vec3 kRed{1, 0, 0};

// The painted area on the top face of a slab meshed at `cell`, for a round dot of `radius`.
float PaintedDotArea(float cell, float radius) {
  Shape slab;
  slab.kind = Shape::Kind::kRoundedBox;
  slab.half_size = {0.5f, 0.1f, 0.5f};
  Field field;
  field.Combine(slab, Field::Op::kAdd, 0);
  SurfaceMesh mesh = SurfaceNets(field, cell, kWhite);

  Shape dot;
  dot.kind = Shape::Kind::kCylinder;
  dot.radius_bottom = dot.radius_top = radius;
  dot.half_height = 1;
  // Off the grid, so that no outline point falls on a sample by luck.
  dot.Place(glm::translate(glm::mat4(1), {0.013f, 0, 0.021f}));
  Paint paint;
  paint.colour = kRed;
  paint.region.Combine(dot, Field::Op::kAdd, 0);
  ApplyPaint(paint, mesh);

  float area = 0;
  for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
    const std::uint32_t* v = &mesh.indices[3 * t];
    if (mesh.colours[v[0]] != kRed || mesh.colours[v[1]] != kRed || mesh.colours[v[2]] != kRed) continue;
    const glm::vec3 n =
        glm::cross(mesh.positions[v[1]] - mesh.positions[v[0]], mesh.positions[v[2]] - mesh.positions[v[0]]);
    if (n.y > 0) area += glm::length(n) * 0.5f;
  }
  return area;
}

// A dot not much wider than a cell must still come out round, not as a few-sided blot.
TEST(PaintCut, SmallDotsKeepTheirArea) {
  struct Case {
    float cell, radius;
  };
  for (const Case c : {Case{0.05f, 0.045f}, Case{0.03f, 0.02f}, Case{0.02f, 0.05f}}) {
    const float round_area = 3.14159265f * c.radius * c.radius;
    EXPECT_NEAR(PaintedDotArea(c.cell, c.radius) / round_area, 1, 0.05f)
        << "cell " << c.cell << ", radius " << c.radius;
  }
}

}  // namespace
}  // namespace bake
