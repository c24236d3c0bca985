/*
 * Tests a Catmull-Rom path that can be addressed by point parameter, by distance or by fraction of
 * its length. The speed tests measure the curve independently with short chords, and the others
 * check the ends, looping, degenerate inputs and looking ahead. Open paths clamp fractions outside
 * 0 to 1, whereas closed ones wrap them.
 */
#include "engine/tween/path.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/core/vector_near.h"

namespace engine {
namespace {

// Unevenly spaced points with sharp and gentle bends.
const std::vector<glm::vec3> kPoints = {{0, 0, 0}, {1, 0, 0}, {5, 2, 0}, {6, 6, 1}, {2, 8, 0}};

// The length of the path between two fractions, measured along many short chords.
float ArcLength(const CatmullRomPath& path, float from, float to) {
  // Chords cut corners, so the sum falls slightly short of the true length; more chords narrow the
  // gap.
  constexpr int kChords = 50;
  float length = 0;
  for (int i = 0; i < kChords; ++i) {
    // The product is a float before the division, so i / kChords is not cut to zero by integer
    // arithmetic.
    float a = from + (to - from) * i / kChords;
    float b = from + (to - from) * (i + 1) / kChords;
    length += glm::distance(path.PointAtFraction(a), path.PointAtFraction(b));
  }
  return length;
}

// The parameter says whether the path is closed.
class PathSpeed : public ::testing::TestWithParam<bool> {};

TEST_P(PathSpeed, EqualStepsOfTimeCoverEqualDistances) {
  CatmullRomPath path(kPoints, GetParam());
  constexpr int kSteps = 40;
  std::vector<float> lengths;
  for (int i = 0; i < kSteps; ++i)
    lengths.push_back(ArcLength(path, float(i) / kSteps, float(i + 1) / kSteps));
  auto [shortest, longest] = std::minmax_element(lengths.begin(), lengths.end());
  // The points are spaced unevenly, so stepping evenly by curve parameter would give very
  // different lengths. Two percent leaves room for the path's own approximation and for the
  // chords.
  EXPECT_LT(*longest / *shortest, 1.02f);
  float total = 0;
  for (float length : lengths) total += length;
  EXPECT_NEAR(total, path.Length(), path.Length() * 0.01f);
}

INSTANTIATE_TEST_SUITE_P(OpenAndClosed, PathSpeed, ::testing::Bool());

TEST(CatmullRomPath, OpenPathRunsThroughEveryPointFromFirstToLast) {
  CatmullRomPath path(kPoints, false);
  for (std::size_t i = 0; i < kPoints.size(); ++i) {
    // A whole parameter names a point by index, unlike a fraction, which measures distance:
    // parameter 1 is the second point, wherever along the length that lies.
    EXPECT_TRUE(VectorNear(path.PointAtParameter(float(i)), kPoints[i], 1e-5f)) << i;
  }
  EXPECT_TRUE(VectorNear(path.PointAtFraction(0), kPoints.front(), 1e-5f));
  EXPECT_TRUE(VectorNear(path.PointAtFraction(1), kPoints.back(), 1e-4f));
  EXPECT_TRUE(VectorNear(path.PointAtFraction(-0.5f), kPoints.front(), 1e-5f));
  EXPECT_TRUE(VectorNear(path.PointAtFraction(1.5f), kPoints.back(), 1e-4f));
  EXPECT_TRUE(VectorNear(path.PointAtDistance(path.Length() * 0.3f), path.PointAtFraction(0.3f), 1e-5f));
}

TEST(CatmullRomPath, TwoPointsMakeAStraightEvenLine) {
  CatmullRomPath path({{0, 0, 0}, {4, 0, 2}}, false);
  EXPECT_NEAR(path.Length(), glm::length(glm::vec3(4, 0, 2)), 1e-5f);
  for (float f : {0.1f, 0.5f, 0.9f})
    EXPECT_TRUE(VectorNear(path.PointAtFraction(f), glm::vec3(4, 0, 2) * f, 1e-5f));
}

TEST(CatmullRomPath, ASinglePointStaysPut) {
  CatmullRomPath path({{1, 2, 3}}, true);
  EXPECT_EQ(path.Length(), 0);
  // Exact comparison also catches a NaN, which dividing by the zero length would produce.
  EXPECT_EQ(path.PointAtFraction(0.7f), glm::vec3(1, 2, 3));
  EXPECT_EQ(path.LookAhead(0.7f), glm::vec3(1, 2, 3));
}

TEST(CatmullRomPath, ClosedLoopJoinsSmoothlyAndWraps) {
  CatmullRomPath loop(kPoints, true);
  constexpr float kStep = 0.001f;
  glm::vec3 start = loop.PointAtFraction(0);
  EXPECT_TRUE(VectorNear(start, kPoints.front(), 1e-5f));
  EXPECT_TRUE(VectorNear(loop.PointAtFraction(1), start, 1e-4f));
  // Just before and just after the join: equal steps in the same direction.
  glm::vec3 before = start - loop.PointAtFraction(1 - kStep);
  glm::vec3 after = loop.PointAtFraction(kStep) - start;
  EXPECT_NEAR(glm::length(before), kStep * loop.Length(), kStep * loop.Length() * 0.02f);
  EXPECT_NEAR(glm::length(after), kStep * loop.Length(), kStep * loop.Length() * 0.02f);
  EXPECT_GT(glm::dot(glm::normalize(before), glm::normalize(after)), 0.999f);
  // One and a quarter turns is the same place as a quarter, and a quarter back from the start is
  // three quarters along.
  EXPECT_TRUE(VectorNear(loop.PointAtFraction(1.25f), loop.PointAtFraction(0.25f), 1e-4f));
  EXPECT_TRUE(VectorNear(loop.PointAtFraction(-0.25f), loop.PointAtFraction(0.75f), 1e-4f));
  // A loop is longer than the open path by its closing segment.
  EXPECT_GT(loop.Length(),
            CatmullRomPath(kPoints, false).Length() + glm::distance(kPoints.back(), kPoints.front()) * 0.9f);
}

TEST(CatmullRomPath, LookAheadLeadsAlongThePathAndOnPastAnOpenEnd) {
  CatmullRomPath path(kPoints, false);
  EXPECT_TRUE(VectorNear(path.LookAhead(0.5f),
                         path.PointAtFraction(0.5f + CatmullRomPath::kLookAheadFraction), 1e-5f));
  // The second argument replaces the default lead: 0.2 + 0.1 = 0.3.
  EXPECT_TRUE(VectorNear(path.LookAhead(0.2f, 0.1f), path.PointAtFraction(0.3f), 1e-5f));

  glm::vec3 end = path.PointAtFraction(1);
  glm::vec3 beyond = path.LookAhead(1);
  // Beyond an open end the path goes on in a straight line, so the target stays a full lead away.
  // Clamping it to the end would leave no direction to face.
  EXPECT_NEAR(glm::distance(beyond, end), CatmullRomPath::kLookAheadFraction * path.Length(), 1e-3f);
  glm::vec3 arriving = glm::normalize(end - path.PointAtFraction(0.99f));
  EXPECT_GT(glm::dot(glm::normalize(beyond - end), arriving), 0.99f);

  CatmullRomPath loop(kPoints, true);
  // The lead wraps on a loop: 0.995 + 0.01 = 1.005, which is 0.005 of the next round. The expected
  // value therefore has to change along with kLookAheadFraction.
  EXPECT_TRUE(VectorNear(loop.LookAhead(0.995f), loop.PointAtFraction(0.005f), 1e-4f));
}

}  // namespace
}  // namespace engine
