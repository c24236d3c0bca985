/*
 * Casts rays at triangle meshes, from a two-triangle square to a sheet of thousands, and checks
 * which triangle answers and with what details. The small square pins down barycentric weights,
 * texture coordinates and one-sided faces. The large sheet and the stack compare hits with
 * triangle numbers worked out by arithmetic, and the single nearest hit with the full sorted list.
 * The last tests cover a mesh placed by a matrix and index lists that are partly unusable.
 */
#include "engine/physics/triangle_mesh.h"

#include <cmath>
#include <optional>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/rotation.h"
#include "engine/core/vector_near.h"
#include "engine/physics/rippled_sheet.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-5f;

// The unit square in the z = 0 plane facing -z (towards a camera at the origin looking along +z),
// with texture coordinates equal to x and y. Triangle 0 is the lower right half, 1 the upper left.
TriangleMesh Quad() {
  // The index order decides the facing: for 0, 2, 1 the cross product of the edges (1, 1, 0) and
  // (1, 0, 0) is (0, 0, -1). Swapping two indices would turn that triangle away from the rays.
  return TriangleMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {0, 2, 1, 0, 3, 2},
                      {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
}

// Rays are in the mesh's own space, as the test passes no transform. A miss leaves the texture
// coordinate unused.
struct QuadCase {
  const char* name;
  glm::vec3 origin;
  glm::vec3 direction;
  int triangle;  // -1 for a miss
  glm::vec2 texture_coord;
};

class QuadCast : public ::testing::TestWithParam<QuadCase> {};

TEST_P(QuadCast, GivesTriangleBarycentricAndTextureCoordinate) {
  const QuadCase& c = GetParam();
  TriangleMesh quad = Quad();
  Ray ray(c.origin, c.direction);
  std::optional<RayHit> hit = quad.Raycast(ray);
  ASSERT_EQ(hit.has_value(), c.triangle >= 0);
  if (!hit) return;
  EXPECT_EQ(hit->triangle, c.triangle);
  EXPECT_TRUE(VectorNear(hit->texture_coord, c.texture_coord, kTolerance));
  EXPECT_TRUE(VectorNear(hit->normal, glm::vec3(0, 0, -1), kTolerance));
  EXPECT_NEAR(hit->point.z, 0, kTolerance);
  // The slanted case has a direction longer than 1, so this holds only if the distance is a true
  // length and not a multiple of the given direction.
  EXPECT_NEAR(hit->distance, glm::distance(hit->point, c.origin), kTolerance);
  // The weights rebuild the point from the triangle's corners.
  const glm::vec3 corners[2][3] = {{{0, 0, 0}, {1, 1, 0}, {1, 0, 0}}, {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}}};
  // These corners repeat the index order of Quad(), and must change with it, since each weight
  // belongs to a place in that order.
  const glm::vec3* t = corners[c.triangle];
  glm::vec2 w = hit->barycentric;
  // The second corner takes w.x, the third w.y and the first the remainder. At (0.25, 0.75) in
  // triangle 1 the weights are 0.25, 0.5 and 0.25.
  EXPECT_TRUE(VectorNear(t[0] * (1 - w.x - w.y) + t[1] * w.x + t[2] * w.y, hit->point, kTolerance));
}

// FromBehind and AlongThePlane are misses although both rays touch the square's plane: back faces
// do not count, nor does a ray lying within the plane.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuadCast,
    ::testing::Values(QuadCase{"UpperLeft", {0.25f, 0.75f, -1}, {0, 0, 1}, 1, {0.25f, 0.75f}},
                      QuadCase{"LowerRight", {0.75f, 0.25f, -2}, {0, 0, 1}, 0, {0.75f, 0.25f}},
                      QuadCase{"Slanted", {0, 0, -1}, {0.5f, 0.25f, 1}, 0, {0.5f, 0.25f}},
                      QuadCase{"NearACorner", {0.99f, 0.01f, -1}, {0, 0, 1}, 0, {0.99f, 0.01f}},
                      QuadCase{"Outside", {1.5f, 0.5f, -1}, {0, 0, 1}, -1, {}},
                      QuadCase{"FromBehind", {0.5f, 0.25f, 1}, {0, 0, -1}, -1, {}},
                      QuadCase{"PointingAway", {0.5f, 0.25f, -1}, {0, 0, -1}, -1, {}},
                      QuadCase{"AlongThePlane", {-1, 0.5f, 0}, {1, 0, 0}, -1, {}}),
    [](const ::testing::TestParamInfo<QuadCase>& info) { return std::string(info.param.name); });

TEST(TriangleMeshTree, FindsTheTriangleUnderEveryPointOfALargeSheet) {
  constexpr int kCells = 64;  // 8192 triangles
  TriangleMesh sheet = RippledSheet(kCells);
  ASSERT_EQ(sheet.TriangleCount(), 2 * kCells * kCells);
  int checked = 0;
  // The uneven steps land at varying places within the cells, so both triangles of a cell get
  // their turn.
  for (float y = 0.13f; y < kCells; y += 1.37f) {
    for (float x = 0.29f; x < kCells; x += 0.91f) {
      // The ripples stay within 0.4 of z = 0, so a start at z = -5 is in front of the whole sheet.
      std::optional<RayHit> hit = sheet.Raycast(Ray({x, y, -5}, {0, 0, 1}));
      ASSERT_TRUE(hit) << x << " " << y;
      int cell_x = static_cast<int>(x);
      int cell_y = static_cast<int>(y);
      bool upper_left = y - cell_y > x - cell_x;
      // Follows the numbering in RippledSheet: two per cell, row by row, lower right first. The
      // point (1.2, 0.13) is in cell (1, 0) below the diagonal, giving 2 * (0 * 64 + 1) + 0 = 2.
      EXPECT_EQ(hit->triangle, 2 * (cell_y * kCells + cell_x) + (upper_left ? 1 : 0)) << x << " " << y;
      EXPECT_TRUE(VectorNear(glm::vec2(hit->point), glm::vec2(x, y), 1e-4f));
      ++checked;
    }
  }
  // About 47 rows of 70 points are expected; the floor keeps the loops from passing after checking
  // next to nothing.
  EXPECT_GT(checked, 3000);
}

TEST(TriangleMeshTree, SlantedRaysFindTheNearestOfSeveralCrossings) {
  constexpr int kCells = 40;
  TriangleMesh sheet = RippledSheet(kCells);
  // Low rays skimming the ripples cross the sheet several times; the nearest crossing is the
  // first entry of the full list, and both lists agree with each other.
  int several = 0;
  for (int i = 0; i < 200; ++i) {
    // Starting at z = -0.45 is just in front of the deepest ripple at -0.4, so no ray begins
    // behind the surface.
    glm::vec3 origin(0.5f + (i % 20) * 0.7f, 0.3f + (i / 20) * 3.1f, -0.45f);
    glm::vec3 direction(1, 0.17f * ((i % 7) - 3), 0.02f + 0.01f * (i % 5));
    Ray ray(origin, direction);
    std::vector<RayHit> all = sheet.RaycastAll(ray);
    std::optional<RayHit> nearest = sheet.Raycast(ray);
    ASSERT_EQ(nearest.has_value(), !all.empty());
    if (all.empty()) continue;
    if (all.size() > 1) ++several;
    EXPECT_EQ(nearest->triangle, all.front().triangle);
    EXPECT_FLOAT_EQ(nearest->distance, all.front().distance);
    for (std::size_t k = 1; k < all.size(); ++k) EXPECT_LE(all[k - 1].distance, all[k].distance);
    // Every crossing faces the ray.
    for (const RayHit& hit : all) EXPECT_LT(glm::dot(hit.normal, ray.direction), 0);
    // Cutting the ray just short of the nearest hit must leave nothing, which would expose a
    // nearer crossing that both lists had overlooked.
    std::optional<RayHit> short_cast = sheet.Raycast(ray, all.front().distance * 0.99f);
    EXPECT_FALSE(short_cast.has_value());
  }
  // Without enough rays that cross more than once, the checks on order and nearest hit would prove
  // little.
  EXPECT_GT(several, 20);
}

TEST(TriangleMeshTree, ListsEveryLayerAStackOfSheetsShows) {
  std::vector<glm::vec3> positions;
  std::vector<std::uint32_t> indices;
  for (int layer = 0; layer < 5; ++layer) {
    // Each layer adds four vertices, so its indices are shifted by the number already present.
    auto base = static_cast<std::uint32_t>(positions.size());
    float z = 10.0f - 2 * layer;  // listed farthest first
    for (glm::vec3 p : {glm::vec3(0, 0, z), glm::vec3(1, 0, z), glm::vec3(1, 1, z), glm::vec3(0, 1, z)}) {
      positions.push_back(p);
    }
    for (std::uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) indices.push_back(base + i);
  }
  TriangleMesh stack(positions, indices);
  std::vector<RayHit> hits = stack.RaycastAll(Ray({0.6f, 0.2f, 0}, {0, 0, 1}));
  ASSERT_EQ(hits.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(hits[i].distance, 2.0f + 2 * i);
    // Layer 4 lies nearest, at z = 2, and the point (0.6, 0.2) is in the first triangle of each
    // layer, so the numbers run 8, 6, 4, 2, 0.
    EXPECT_EQ(hits[i].triangle, 2 * (4 - i));
  }
  // The layers at 2, 4 and 6 are within the limit of 6.5; those at 8 and 10 are not.
  EXPECT_EQ(stack.RaycastAll(Ray({0.6f, 0.2f, 0}, {0, 0, 1}), 6.5f).size(), 3u);
}

TEST(TriangleMesh, PlacedByATransformGivesWorldPointNormalAndDistance) {
  TriangleMesh quad = Quad();
  // Stretched twice as wide, turned to face -x, and moved 5 along +x.
  glm::mat4 local_to_world = glm::translate(glm::mat4(1), glm::vec3(5, 0, 0)) *
                             glm::mat4_cast(EulerToQuat({0, 90, 0})) *
                             glm::scale(glm::mat4(1), glm::vec3(2, 1, 1));
  // Local (x, y, 0) lands at world (5, y, -2x).
  std::optional<RayHit> hit = quad.Raycast(Ray({0, 0.75f, -0.5f}, {1, 0, 0}), local_to_world);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 5, kTolerance);
  EXPECT_TRUE(VectorNear(hit->point, glm::vec3(5, 0.75f, -0.5f), kTolerance));
  EXPECT_TRUE(VectorNear(hit->normal, glm::vec3(-1, 0, 0), kTolerance));
  // World z = -0.5 is local x = 0.25, so the coordinate is found in the mesh's own space while
  // point, normal and distance are in the world's.
  EXPECT_TRUE(VectorNear(hit->texture_coord, glm::vec2(0.25f, 0.75f), kTolerance));
  // The limit is a world distance too: 4.9 falls short of the plane at 5.
  EXPECT_FALSE(quad.Raycast(Ray({0, 0.75f, -0.5f}, {1, 0, 0}), local_to_world, 4.9f));
}

TEST(TriangleMesh, LeavesOutBrokenTrianglesButKeepsTheOthersNumbers) {
  // Seven indices: the first triple names vertex 9, which does not exist, the second is whole, and
  // the last index has no partners.
  TriangleMesh mesh({{0, 0, 0}, {1, 1, 0}, {1, 0, 0}}, {0, 1, 9, 0, 1, 2, 0});
  EXPECT_EQ(mesh.TriangleCount(), 1);
  std::optional<RayHit> hit = mesh.Raycast(Ray({0.7f, 0.2f, -1}, {0, 0, 1}));
  ASSERT_TRUE(hit);
  // The surviving triangle keeps number 1, its place in the index list, although the count is 1.
  EXPECT_EQ(hit->triangle, 1);
  EXPECT_FALSE(TriangleMesh({}, {}).Raycast(Ray({0, 0, 0}, {0, 0, 1})));
}

}  // namespace
}  // namespace engine
