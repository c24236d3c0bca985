#include <gtest/gtest.h>

#include "engine/core/rotation.h"
#include "engine/physics/oriented_box.h"

namespace engine {
namespace {

constexpr float kSqrt2 = 1.41421356f;

struct OverlapCase {
  const char* name;
  OrientedBox a;
  OrientedBox b;
  bool overlaps;
};

class BoxOverlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(BoxOverlap, AgreesBothWays) {
  const OverlapCase& c = GetParam();
  EXPECT_EQ(Overlaps(c.a, c.b), c.overlaps);
  EXPECT_EQ(Overlaps(c.b, c.a), c.overlaps);
}

const glm::quat kNoTurn{1, 0, 0, 0};
const glm::vec3 kUnit{1, 1, 1};

// A box turned 45 degrees about z shows a ridge along z towards +x; one turned about y shows a ridge
// along y towards -x. Placed side by side on x the ridges cross, and only the axis across both
// edges (x) can separate them.
OrientedBox RidgeAlongZ() { return {{0, 0, 0}, kUnit, EulerToQuat({0, 0, 45})}; }
OrientedBox RidgeAlongY(float x) { return {{x, 0, 0}, kUnit, EulerToQuat({0, 45, 0})}; }

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxOverlap,
    ::testing::Values(
        OverlapCase{"Same", {{0, 0, 0}, kUnit, kNoTurn}, {{0, 0, 0}, kUnit, kNoTurn}, true},
        OverlapCase{"Inside", {{0, 0, 0}, kUnit * 3.0f, kNoTurn}, {{1, 1, 1}, kUnit * 0.5f, kNoTurn}, true},
        OverlapCase{"TouchingFaces", {{0, 0, 0}, kUnit, kNoTurn}, {{2, 0, 0}, kUnit, kNoTurn}, true},
        OverlapCase{"TouchingCorners", {{0, 0, 0}, kUnit, kNoTurn}, {{2, 2, 2}, kUnit, kNoTurn}, true},
        OverlapCase{"SeparatedOnX", {{0, 0, 0}, kUnit, kNoTurn}, {{2.01f, 0, 0}, kUnit, kNoTurn}, false},
        OverlapCase{
            "SeparatedOnADiagonal", {{0, 0, 0}, kUnit, kNoTurn}, {{2.1f, 2.1f, 0}, kUnit, kNoTurn}, false},
        OverlapCase{"TurnedCornerReaches",
                    {{0, 0, 0}, kUnit, kNoTurn},
                    {{2.3f, 0, 0}, kUnit, EulerToQuat({0, 0, 45})},
                    true},
        OverlapCase{"TurnedCornerFallsShort",
                    {{0, 0, 0}, kUnit, kNoTurn},
                    {{2.5f, 0, 0}, kUnit, EulerToQuat({0, 0, 45})},
                    false},
        // A bar crossing above a flat bar: only an axis of the turned one separates them.
        OverlapCase{"TurnedFaceSeparates",
                    {{0, 0, 0}, {3, 0.2f, 1}, kNoTurn},
                    {{2.2f, 2.2f, 0}, {4, 0.2f, 1}, EulerToQuat({0, 0, -45})},
                    false},
        OverlapCase{"RidgesCross", RidgeAlongZ(), RidgeAlongY(2 * kSqrt2 - 0.1f), true},
        OverlapCase{"RidgesTouch", RidgeAlongZ(), RidgeAlongY(2 * kSqrt2), true},
        OverlapCase{"RidgesSeparatedByTheEdgeAxis", RidgeAlongZ(), RidgeAlongY(2 * kSqrt2 + 0.1f), false}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
