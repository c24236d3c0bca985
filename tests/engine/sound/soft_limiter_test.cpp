#include "engine/sound/soft_limiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>
#include <vector>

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

// A block is limited as its samples are one by one, whether one of them, the last, a NaN or none
// goes past the knee.
TEST(SoftLimiterTest, ABlockIsLimitedAsItsSamplesAre) {
  const float nan = std::nanf("");
  for (const std::vector<float>& block : std::vector<std::vector<float>>{
           {0.1f, -0.5f, 0.7079f, 0.0f},
           {0.1f, -0.5f, 0.2f, 1.5f},
           {0.95f, 0.3f, -3.0f, 0.69f},
           {0.1f, nan, -0.2f, 0.3f},
       }) {
    std::vector<float> limited = block;
    SoftLimiter::Apply(std::span<float>(limited));
    for (size_t i = 0; i < block.size(); ++i) EXPECT_EQ(limited[i], SoftLimiter::Apply(block[i])) << i;
  }
}

}  // namespace
}  // namespace engine
