/*
 * Checks the easing functions at their ends, at their midpoint, for steadiness and for symmetry
 * between the in and out forms. Several tests walk the enum by index, so they depend on its order:
 * Linear first, then groups of In, Out and InOut, with the overshooting or bouncing groups last.
 */
#include "engine/tween/ease.h"

#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

Ease EaseAt(int index) { return static_cast<Ease>(index); }

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndKeepsItsName) {
  for (int i = 0; i < kEaseCount; ++i) {
    Ease ease = EaseAt(i);
    // Both ends are compared exactly, while the curve between them is allowed rounding error.
    EXPECT_EQ(Evaluate(ease, 0), 0.0f) << EaseName(ease);
    EXPECT_EQ(Evaluate(ease, 1), 1.0f) << EaseName(ease);
    // EaseFromName gives an optional, and an empty one is unequal to any ease, so a name that is
    // not found fails here without being dereferenced.
    EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
  }
  EXPECT_FALSE(EaseFromName("Sideways").has_value());
}

struct MidCase {
  Ease ease;
  float value;
};

class EaseMiddle : public ::testing::TestWithParam<MidCase> {};

TEST_P(EaseMiddle, MatchesTheCurveHalfway) {
  EXPECT_NEAR(Evaluate(GetParam().ease, 0.5f), GetParam().value, 1e-5f) << EaseName(GetParam().ease);
}

// One row per ease, to be extended by hand when an ease is added. InQuad is 0.5 squared, 0.25, and
// OutQuad is 1 - 0.25 = 0.75; each InOut form passes through 0.5. Values below 0 or above 1 belong
// to the Elastic and Back curves, which overshoot.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseMiddle,
    ::testing::Values(
        MidCase{Ease::Linear, 0.5f}, MidCase{Ease::InSine, 0.2928932f}, MidCase{Ease::OutSine, 0.7071068f},
        MidCase{Ease::InOutSine, 0.5f}, MidCase{Ease::InQuad, 0.25f}, MidCase{Ease::OutQuad, 0.75f},
        MidCase{Ease::InOutQuad, 0.5f}, MidCase{Ease::InCubic, 0.125f}, MidCase{Ease::OutCubic, 0.875f},
        MidCase{Ease::InOutCubic, 0.5f}, MidCase{Ease::InQuart, 0.0625f}, MidCase{Ease::OutQuart, 0.9375f},
        MidCase{Ease::InOutQuart, 0.5f}, MidCase{Ease::InQuint, 0.03125f}, MidCase{Ease::OutQuint, 0.96875f},
        MidCase{Ease::InOutQuint, 0.5f}, MidCase{Ease::InExpo, 0.03125f}, MidCase{Ease::OutExpo, 0.96875f},
        MidCase{Ease::InOutExpo, 0.5f}, MidCase{Ease::InCirc, 0.1339746f}, MidCase{Ease::OutCirc, 0.8660254f},
        MidCase{Ease::InOutCirc, 0.5f}, MidCase{Ease::InElastic, -0.015625f},
        MidCase{Ease::OutElastic, 1.015625f}, MidCase{Ease::InOutElastic, 0.5f},
        MidCase{Ease::InBack, -0.0876975f}, MidCase{Ease::OutBack, 1.0876975f},
        MidCase{Ease::InOutBack, 0.5f}, MidCase{Ease::InBounce, 0.234375f},
        MidCase{Ease::OutBounce, 0.765625f}, MidCase{Ease::InOutBounce, 0.5f}));

TEST(Ease, GentleEasesRiseSteadilyWithinTheirEnds) {
  // Every ease before Elastic neither overshoots nor turns back.
  for (int i = 0; i < static_cast<int>(Ease::InElastic); ++i) {
    Ease ease = EaseAt(i);
    float previous = 0;
    for (int step = 1; step <= 200; ++step) {
      float value = Evaluate(ease, step / 200.0f);
      EXPECT_GE(value, previous - 1e-6f) << EaseName(ease) << " at " << step;
      EXPECT_LE(value, 1.0f + 1e-6f) << EaseName(ease);
      previous = value;
    }
  }
}

TEST(Ease, InAndOutMirrorEachOther) {
  // Steps of three land on each In form, with its Out form at the next index. For InQuad at t =
  // 0.3, Out is 1 - 0.7 * 0.7 = 0.51.
  for (int i = static_cast<int>(Ease::InSine); i < kEaseCount; i += 3) {
    Ease in = EaseAt(i);
    Ease out = EaseAt(i + 1);
    for (float t : {0.1f, 0.3f, 0.77f}) {
      EXPECT_NEAR(Evaluate(out, t), 1 - Evaluate(in, 1 - t), 1e-5f) << EaseName(in) << " at " << t;
    }
  }
}

}  // namespace
}  // namespace engine
