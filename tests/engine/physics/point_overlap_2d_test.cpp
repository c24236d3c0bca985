#include "engine/physics/point_overlap_2d.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/core/vector_near.h"

namespace engine {
namespace {

TEST(Transform2D, ScalesThenTurnsCounterClockwiseThenMoves) {
  Transform2D transform{{10, 0}, 90, {2, 1}};
  EXPECT_TRUE(VectorNear(transform.ToWorld({1, 0}), glm::vec2(10, 2), 1e-5f));
  EXPECT_TRUE(VectorNear(transform.ToWorld({0, 1}), glm::vec2(9, 0), 1e-5f));
  EXPECT_TRUE(VectorNear(transform.ToLocal(transform.ToWorld({0.3f, -0.7f})), glm::vec2(0.3f, -0.7f), 1e-5f));
}

struct PointCase {
  const char* name;
  std::function<bool(const glm::vec2&)> contains;
  glm::vec2 point;
  bool inside;
};

class PointCast2D : public ::testing::TestWithParam<PointCase> {};

TEST_P(PointCast2D, FindsThePointOnTheShape) {
  const PointCase& c = GetParam();
  EXPECT_EQ(c.contains(c.point), c.inside);
}

// A 2 x 1 box stood upright at (10, 0): it covers x in [9.5, 10.5] and y in [-1, 1].
bool StandingBox(const glm::vec2& p) { return Contains(Box2D{{0, 0}, {2, 1}}, {{10, 0}, 90, {1, 1}}, p); }
// A unit box offset by (1, 0) and stretched 3 times on x: it covers x in [1.5, 4.5], y in [-0.5, 0.5].
bool StretchedBox(const glm::vec2& p) { return Contains(Box2D{{1, 0}, {1, 1}}, {{0, 0}, 0, {3, 1}}, p); }
// A circle of radius 1 offset by (1, 0), turned 90 degrees: its centre lands at (0, 1).
bool TurnedCircle(const glm::vec2& p) { return Contains(Circle2D{{1, 0}, 1}, {{0, 0}, 90, {1, 1}}, p); }
// Uneven scale keeps a circle round, with the larger scale: radius 3 about (5, 5).
bool ScaledCircle(const glm::vec2& p) { return Contains(Circle2D{{0, 0}, 1}, {{5, 5}, 0, {1, -3}}, p); }
// An L shape moved to (5, 5): the square (5..7, 5..7) without its upper right quarter.
const Polygon2D kL{{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}};
bool LShape(const glm::vec2& p) { return Contains(kL, {{5, 5}, 0, {1, 1}}, p); }
bool LShapeReversed(const glm::vec2& p) {
  return Contains(Polygon2D{{kL.points.rbegin(), kL.points.rend()}}, {{5, 5}, 0, {1, 1}}, p);
}
// The L turned 180 degrees about (0, 0) and doubled: the notch is now at (-4..-2, -4..-2).
bool TurnedLShape(const glm::vec2& p) { return Contains(kL, {{0, 0}, 180, {2, 2}}, p); }

INSTANTIATE_TEST_SUITE_P(
    Shapes, PointCast2D,
    ::testing::Values(PointCase{"StandingBoxInside", StandingBox, {10.4f, 0.9f}, true},
                      PointCase{"StandingBoxOnEdge", StandingBox, {10.5f, 0}, true},
                      PointCase{"StandingBoxOutsideItsTurnedWidth", StandingBox, {10.9f, 0}, false},
                      PointCase{"StretchedBoxFarEnd", StretchedBox, {4.4f, 0.4f}, true},
                      PointCase{"StretchedBoxBeforeItsOffset", StretchedBox, {1.4f, 0}, false},
                      PointCase{"TurnedCircleInside", TurnedCircle, {0, 1.9f}, true},
                      PointCase{"TurnedCircleWhereItWouldBeUnturned", TurnedCircle, {1.5f, 0}, false},
                      PointCase{"ScaledCircleInside", ScaledCircle, {7.9f, 5}, true},
                      PointCase{"ScaledCircleOutside", ScaledCircle, {5, 8.1f}, false},
                      PointCase{"LLowerArm", LShape, {6.5f, 5.5f}, true},
                      PointCase{"LUpperArm", LShape, {5.5f, 6.5f}, true},
                      PointCase{"LNotch", LShape, {6.5f, 6.5f}, false},
                      PointCase{"LInnerCorner", LShape, {6, 6}, true},
                      PointCase{"LLevelWithAVertex", LShape, {4.5f, 6}, false},
                      PointCase{"LReversedNotch", LShapeReversed, {6.5f, 6.5f}, false},
                      PointCase{"LReversedArm", LShapeReversed, {5.5f, 6.5f}, true},
                      PointCase{"TurnedLArm", TurnedLShape, {-1, -3}, true},
                      PointCase{"TurnedLNotch", TurnedLShape, {-3, -3}, false}),
    [](const ::testing::TestParamInfo<PointCase>& info) { return std::string(info.param.name); });

TEST(Polygon2D, FewerThanThreePointsCoverNothing) {
  EXPECT_FALSE(Contains(Polygon2D{{{0, 0}, {1, 1}}}, {}, {0.5f, 0.5f}));
}

}  // namespace
}  // namespace engine
