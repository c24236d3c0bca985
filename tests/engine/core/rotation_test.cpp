/*
 * Checks the conversions between Euler angles in degrees and quaternions, then the angle, vector
 * and interpolation helpers. Results of a conversion are compared by the rotation they produce
 * where several sets of angles are valid, and by number where one reading is required. The round
 * trips concentrate on pitches around 90 degrees, where y and z stop being independent.
 */
#include "engine/core/rotation.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/vector_near.h"

namespace engine {
namespace {

// Two quaternions are the same rotation when they turn every axis alike.
::testing::AssertionResult SameRotation(const glm::quat& a, const glm::quat& b) {
  // Comparing turned axes rather than quaternion components lets q and -q, which are the same
  // rotation, count as equal.
  constexpr float kTolerance = 2e-5f;
  for (glm::vec3 axis : {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)}) {
    auto result = VectorNear(a * axis, b * axis, kTolerance);
    if (!result) return result;
  }
  return ::testing::AssertionSuccess();
}

TEST(EulerConventions, SingleTurnsFollowTheUsualMatrices) {
  constexpr float kTolerance = 1e-6f;
  // One turn per axis fixes the sign: y takes +z to +x, x takes +z to -y, and z takes +x to +y.
  EXPECT_TRUE(VectorNear(EulerToQuat({0, 90, 0}) * glm::vec3(0, 0, 1), glm::vec3(1, 0, 0), kTolerance));
  EXPECT_TRUE(VectorNear(EulerToQuat({90, 0, 0}) * glm::vec3(0, 0, 1), glm::vec3(0, -1, 0), kTolerance));
  EXPECT_TRUE(VectorNear(EulerToQuat({0, 0, 90}) * glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), kTolerance));
}

TEST(EulerConventions, ZTurnsFirstThenXThenY) {
  constexpr float kTolerance = 1e-6f;
  // +x turns to +y about z, then +y tilts to +z about x; y then takes +z to +x.
  EXPECT_TRUE(VectorNear(EulerToQuat({90, 0, 90}) * glm::vec3(1, 0, 0), glm::vec3(0, 0, 1), kTolerance));
  EXPECT_TRUE(VectorNear(EulerToQuat({90, 90, 90}) * glm::vec3(1, 0, 0), glm::vec3(1, 0, 0), kTolerance));
}

struct EulerCase {
  glm::vec3 in;
  glm::vec3 out;  // the angles read back
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, ReadsBackWrappedAnglesOfTheSameRotation) {
  const EulerCase& c = GetParam();
  glm::quat q = EulerToQuat(c.in);
  glm::vec3 back = QuatToEuler(q);
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(back[i], 0.0f);
    EXPECT_LT(back[i], 360.0f);
    // Compared as angles: 359.999 and 0 are the same reading.
    EXPECT_NEAR(DeltaAngle(back[i], c.out[i]), 0.0f, 0.01f) << "axis " << i;
  }
  EXPECT_TRUE(SameRotation(EulerToQuat(back), q));
}

// Inputs outside a full turn wrap: 400 reads as 40 and -450 as 270. For {120, 10, 20}, x folds to
// 180 - 120 = 60 while y and z each gain 180, giving {60, 190, 200}.
INSTANTIATE_TEST_SUITE_P(
    Angles, EulerRoundTrip,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{0, 90, 0}, {0, 90, 0}},
                      EulerCase{{0, 180, 0}, {0, 180, 0}}, EulerCase{{0, 270, 0}, {0, 270, 0}},
                      EulerCase{{0, 0, 90}, {0, 0, 90}}, EulerCase{{0, 0, 180}, {0, 0, 180}},
                      EulerCase{{0, 0, 270}, {0, 0, 270}}, EulerCase{{30, 45, 60}, {30, 45, 60}},
                      EulerCase{{-30, -45, -60}, {330, 315, 300}}, EulerCase{{400, 720, -450}, {40, 0, 270}},
                      // x past 90 reads back as the equivalent turn with x in range.
                      EulerCase{{180, 0, 0}, {0, 180, 180}}, EulerCase{{120, 10, 20}, {60, 190, 200}},
                      // At and near the poles.
                      EulerCase{{90, 30, 0}, {90, 30, 0}}, EulerCase{{270, 200, 0}, {270, 200, 0}},
                      EulerCase{{89.9f, 10, 20}, {89.9f, 10, 20}},
                      EulerCase{{270.1f, 200, 30}, {270.1f, 200, 30}}));

TEST(EulerRoundTrip, StaysTheSameRotationAcrossAGridThroughThePoles) {
  std::vector<float> pitches;
  // Steps of 7.5 are exact in float, so the loop lands on both -90 and 90. The extra pitches below
  // sit just either side of the poles.
  for (float x = -90; x <= 90; x += 7.5f) pitches.push_back(x);
  for (float x : {89.99f, 89.999f, 90.001f, -89.99f, -89.999f, -90.001f}) pitches.push_back(x);
  for (float x : pitches) {
    for (float y = 0; y < 360; y += 45) {
      for (float z = 0; z < 360; z += 60) {
        glm::quat q = EulerToQuat({x, y, z});
        EXPECT_TRUE(SameRotation(EulerToQuat(QuatToEuler(q)), q)) << x << " " << y << " " << z;
      }
    }
  }
}

TEST(EulerToQuat, FoldsTheWholeTurnAtThePoleIntoY) {
  // With x at 90, z turns about the axis that y uses, in the opposite sense, so only their
  // difference survives: 30 - 40 = -10. With z read as 0, y has to carry that remainder.
  glm::vec3 back = QuatToEuler(EulerToQuat({90, 30, 40}));
  EXPECT_FLOAT_EQ(back.x, 90);
  EXPECT_FLOAT_EQ(back.z, 0);
}

TEST(Angles, WrapDeltaAndMoveTowards) {
  struct WrapCase {
    float in, out;
  };
  for (auto [in, out] : {WrapCase{0, 0}, WrapCase{360, 0}, WrapCase{-90, 270}, WrapCase{725, 5},
                         WrapCase{-720, 0}, WrapCase{359.5f, 359.5f}}) {
    EXPECT_FLOAT_EQ(WrapAngle(in), out) << in;
  }
  // A tiny negative angle must not round up to 360.
  EXPECT_LT(WrapAngle(-1e-7f), 360.0f);

  // The result is the signed shorter way from the first angle to the second: 350 to 10 is +20
  // across zero. The half-turn tie from 0 to 180 comes out positive.
  EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
  EXPECT_FLOAT_EQ(DeltaAngle(0, 180), 180);
  EXPECT_FLOAT_EQ(DeltaAngle(90, -270), 0);

  struct MoveCase {
    float current, target, max_delta, out;
  };
  // From 350 towards 10 there are 20 degrees to go, so a limit of 5 gives 355 and a limit of 30
  // stops at 10. A target of -10 comes back wrapped as 350.
  for (auto [current, target, max_delta, out] :
       {MoveCase{350, 10, 5, 355}, MoveCase{350, 10, 30, 10}, MoveCase{10, 350, 5, 5},
        MoveCase{10, -10, 30, 350}, MoveCase{0, 90, 0, 0}}) {
    EXPECT_FLOAT_EQ(MoveTowardsAngle(current, target, max_delta), out) << current << " to " << target;
  }
}

TEST(Vectors, MoveTowardsStepsWithoutOvershoot) {
  glm::vec3 from(0, 0, 0);
  glm::vec3 to(3, 4, 0);
  // The distance is 5, so a step of 1 covers a fifth of it: (0.6, 0.8, 0). Steps of 5 or more must
  // return the target exactly, and a zero distance must not be divided by.
  EXPECT_TRUE(VectorNear(MoveTowards(from, to, 1), glm::vec3(0.6f, 0.8f, 0), 1e-6f));
  EXPECT_EQ(MoveTowards(from, to, 5), to);
  EXPECT_EQ(MoveTowards(from, to, 50), to);
  EXPECT_EQ(MoveTowards(to, to, 1), to);
}

TEST(Vectors, ApproximatelyMeansWithinATenThousandthOfAMillimetre) {
  glm::vec3 base(1, 2, 3);
  EXPECT_TRUE(Approximately(base, base));
  EXPECT_TRUE(Approximately(glm::vec3(0), glm::vec3(0.9e-5f, 0, 0)));
  EXPECT_FALSE(Approximately(glm::vec3(0), glm::vec3(1.1e-5f, 0, 0)));
  // Each component is below 1e-5, so this case fails only if the length of the difference is
  // measured.
  EXPECT_FALSE(Approximately(glm::vec3(0), glm::vec3(0.6e-5f, 0.6e-5f, 0.6e-5f)));  // 1.04e-5 apart
}

TEST(Interpolation, ClampsAndTakesTheShorterArc) {
  EXPECT_FLOAT_EQ(Lerp(2, 4, 0.25f), 2.5f);
  // A factor of 2 is clamped to 1. An empty range, as in InverseLerp(2, 2, 3), gives 0 instead of
  // a division by zero.
  EXPECT_FLOAT_EQ(Lerp(2, 4, 2), 4);
  EXPECT_FLOAT_EQ(InverseLerp(2, 4, 3.5f), 0.75f);
  EXPECT_FLOAT_EQ(InverseLerp(2, 2, 3), 0);
  EXPECT_TRUE(
      SameRotation(Slerp(EulerToQuat({0, 0, 0}), EulerToQuat({0, 270, 0}), 0.5f), EulerToQuat({0, 315, 0})));
  // The same end reached through the negated quaternion still takes the short way.
  EXPECT_TRUE(
      SameRotation(Slerp(EulerToQuat({0, 0, 0}), -EulerToQuat({0, 90, 0}), 0.5f), EulerToQuat({0, 45, 0})));
}

}  // namespace
}  // namespace engine
