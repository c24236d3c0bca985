#include "engine/sound/soft_limiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(SoftLimiterTest, PassesEverythingUpToMinusThreeDecibelsUnchanged) {
  for (float s : {0.0f, 1e-6f, 0.1f, -0.25f, 0.5f, -0.7f, 0.7079f, -0.7079f}) {
    EXPECT_EQ(SoftLimiter::Apply(s), s);
  }
}

TEST(SoftLimiterTest, BendsLouderSamplesSmoothlyBelowFullScale) {
  constexpr float kEpsilon = 1e-4f;
  const float knee = SoftLimiter::kKnee;
  // Continuous, with slope 1, where the bend begins.
  EXPECT_NEAR((SoftLimiter::Apply(knee + kEpsilon) - knee) / kEpsilon, 1.0f, 0.01f);
  float previous = knee;
  for (float s = knee + 0.01f; s < 20; s *= 1.1f) {
    const float out = SoftLimiter::Apply(s);
    EXPECT_GE(out, previous) << s;
    EXPECT_LT(out, 1.0f) << s;
    EXPECT_LT(out, s) << s;
    EXPECT_EQ(SoftLimiter::Apply(-s), -out) << s;
    previous = out;
  }
  EXPECT_LT(SoftLimiter::Apply(std::numeric_limits<float>::infinity()), 1.0f);
  EXPECT_EQ(SoftLimiter::Apply(std::nanf("")), 0.0f);
}

}  // namespace
}  // namespace engine
