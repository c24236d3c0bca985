/*
 * Tests ray casts straight against an oriented box and a sphere, with no scene or objects
 * involved, and the sorting of hits by distance. Both parameterised suites feed the same case type
 * through ExpectHit, which compares the optional hit with the expected distance, point and normal.
 * Rays that start inside a shape, point away from it or stop short of it are expected to miss.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/rotation.h"
#include "engine/core/vector_near.h"
#include "engine/physics/oriented_box.h"
#include "engine/physics/sphere.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-4f;

// The direction need not have unit length: the sphere case with direction (0, 0, 2) still expects
// a distance of 3.
struct CastCase {
  const char* name;
  glm::vec3 origin;
  glm::vec3 direction;
  float max_distance;
  std::optional<float> distance;  // none for a miss
  glm::vec3 normal;
};

// Shared by both suites; gtest needs names that are unique within one suite, so BeyondMaxDistance
// may appear in each.
std::string Name(const ::testing::TestParamInfo<CastCase>& info) { return info.param.name; }

// Returns void because gtest's ASSERT macros need that. A failed ASSERT leaves only this helper,
// so the tests call it as their last step.
void ExpectHit(const std::optional<RayHit>& hit, const CastCase& c, const Ray& ray) {
  ASSERT_EQ(hit.has_value(), c.distance.has_value());
  if (!hit) return;
  EXPECT_NEAR(hit->distance, *c.distance, kTolerance);
  EXPECT_TRUE(VectorNear(hit->point, ray.PointAt(*c.distance), kTolerance));
  EXPECT_TRUE(VectorNear(hit->normal, c.normal, kTolerance));
}

// A box of half size (1, 2, 1) at (0, 0, 5), turned 45 degrees about y.
OrientedBox TurnedBox() { return {{0, 0, 5}, {1, 2, 1}, EulerToQuat({0, 45, 0})}; }

class BoxCast : public ::testing::TestWithParam<CastCase> {};

TEST_P(BoxCast, MeetsTheBoxFromOutside) {
  const CastCase& c = GetParam();
  Ray ray(c.origin, c.direction);
  ExpectHit(Raycast(ray, TurnedBox(), c.max_distance), c, ray);
}

// Half the diagonal of the box's 2 by 2 footprint. After the 45 degree turn the nearest edge
// stands at z = 5 - 1.414 = 3.586, and a ray 0.2 to the side travels 0.2 further, to 3.786.
constexpr float kSqrt2 = 1.41421356f;
constexpr float kHalfSqrt2 = kSqrt2 / 2;

// The top is at y = 2, so the ray from y = 10 travels 8, a level ray at 2.5 passes over, and one
// at 1.9 still hits. A limit of 3 ends before the edge at 3.586.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoxCast,
    ::testing::Values(
        // The turned box shows a vertical edge to rays along +z, with a face on either side.
        CastCase{"OntoTheLeftFace",
                 {-0.2f, 1, 0},
                 {0, 0, 1},
                 kUnlimitedDistance,
                 5 - kSqrt2 + 0.2f,
                 {-kHalfSqrt2, 0, -kHalfSqrt2}},
        CastCase{"OntoTheRightFace",
                 {0.2f, -1, 0},
                 {0, 0, 1},
                 kUnlimitedDistance,
                 5 - kSqrt2 + 0.2f,
                 {kHalfSqrt2, 0, -kHalfSqrt2}},
        CastCase{"DownOntoTheTop", {0, 10, 5}, {0, -1, 0}, kUnlimitedDistance, 8, {0, 1, 0}},
        CastCase{"BeyondMaxDistance", {0, 0, 0}, {0, 0, 1}, 3, std::nullopt, {}},
        CastCase{"Miss", {0, 0, 0}, {1, 0, 0}, kUnlimitedDistance, std::nullopt, {}},
        CastCase{"PointingAway", {0, 0, 0}, {0, 0, -1}, kUnlimitedDistance, std::nullopt, {}},
        CastCase{"FromInside", {0, 0, 5}, {0, 0, 1}, kUnlimitedDistance, std::nullopt, {}},
        CastCase{"ParallelAboveTheTop", {0, 2.5f, 0}, {0, 0, 1}, kUnlimitedDistance, std::nullopt, {}},
        CastCase{"ParallelThroughTheBox",
                 {-0.2f, 1.9f, 0},
                 {0, 0, 1},
                 kUnlimitedDistance,
                 5 - kSqrt2 + 0.2f,
                 {-kHalfSqrt2, 0, -kHalfSqrt2}}),
    Name);

class SphereCast : public ::testing::TestWithParam<CastCase> {};

TEST_P(SphereCast, MeetsTheSphereFromOutside) {
  const CastCase& c = GetParam();
  Ray ray(c.origin, c.direction);
  ExpectHit(Raycast(ray, Sphere{{0, 0, 5}, 2}, c.max_distance), c, ray);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SphereCast,
    ::testing::Values(
        CastCase{"Straight", {0, 0, 0}, {0, 0, 1}, kUnlimitedDistance, 3, {0, 0, -1}},
        CastCase{"Slanted", {0, 0, 0}, {0, 0, 2}, kUnlimitedDistance, 3, {0, 0, -1}},
        CastCase{
            "OffCentre", {0, 2 * 0.6f, 0}, {0, 0, 1}, kUnlimitedDistance, 5 - 2 * 0.8f, {0, 0.6f, -0.8f}},
        CastCase{"Grazing", {2, 0, 0}, {0, 0, 1}, kUnlimitedDistance, 5, {1, 0, 0}},
        CastCase{"BeyondMaxDistance", {0, 0, 0}, {0, 0, 1}, 2.9f, std::nullopt, {}},
        CastCase{"Miss", {2.01f, 0, 0}, {0, 0, 1}, kUnlimitedDistance, std::nullopt, {}},
        CastCase{"PointingAway", {0, 0, 0}, {0, 0, -1}, kUnlimitedDistance, std::nullopt, {}},
        CastCase{"FromInside", {0, 0, 4}, {0, 0, 1}, kUnlimitedDistance, std::nullopt, {}}),
    Name);

TEST(SortByDistance, PutsTheNearestFirstAndKeepsTiesInOrder) {
  std::vector<RayHit> hits(4);
  float distances[] = {3, 1, 3, 2};
  for (int i = 0; i < 4; ++i) {
    hits[i].distance = distances[i];
    // The triangle number serves as a tag for the original place, which shows whether the two hits
    // at distance 3 keep their order: 0 before 2.
    hits[i].triangle = i;
  }
  SortByDistance(hits);
  std::vector<int> order;
  for (const RayHit& hit : hits) order.push_back(hit.triangle);
  EXPECT_EQ(order, (std::vector<int>{1, 3, 0, 2}));
}

}  // namespace
}  // namespace engine
