#include "engine/animation/curve.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kTolerance = 1e-5f;

TEST(AnimationCurve, HermiteSegmentsFollowTheirTangents) {
  struct Case {
    Keyframe a, b;
    float time, value;
  };
  for (const Case& c : {
           // Tangents along the straight line between the keys give that line.
           Case{{0, 0, 0, 1}, {1, 1, 1, 0}, 0.5f, 0.5f},
           Case{{0, 0, 0, 1}, {1, 1, 1, 0}, 0.8f, 0.8f},
           // Flat tangents ease in and out.
           Case{{0, 0}, {1, 1}, 0.25f, 0.15625f},
           Case{{0, 0}, {1, 1}, 0.5f, 0.5f},
           // A steep start over a two second segment rises to the end value at the middle.
           Case{{0, 0, 0, 2}, {2, 1, 0, 0}, 1, 1},
           // The in tangent of the later key shapes the end of the segment.
           Case{{0, 0, 0, 0}, {2, 1, 2, 0}, 1, 0},
       }) {
    AnimationCurve curve({c.a, c.b});
    EXPECT_NEAR(curve.Evaluate(c.time), c.value, kTolerance) << c.time;
  }
}

TEST(AnimationCurve, KeysGiveTheirValuesAndEndsHold) {
  AnimationCurve curve({{2, 5}, {0, 1}, {1, -3}});
  EXPECT_FLOAT_EQ(curve.Evaluate(0), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), -3);
  EXPECT_FLOAT_EQ(curve.Evaluate(2), 5);
  EXPECT_FLOAT_EQ(curve.Evaluate(-4), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(9), 5);
  EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
  EXPECT_EQ(AnimationCurve({{3, 7}}).Evaluate(-10), 7);
}

TEST(AnimationCurve, AddKeyKeepsOrderAndReplacesAKeyAtTheSameTime) {
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey({1, 10}), 0);
  EXPECT_EQ(curve.AddKey({3, 30}), 1);
  EXPECT_EQ(curve.AddKey({2, 20}), 1);
  EXPECT_EQ(curve.AddKey({2, 25}), 1);
  ASSERT_EQ(curve.Keys().size(), 3u);
  EXPECT_FLOAT_EQ(curve.Keys()[1].value, 25);
  EXPECT_FLOAT_EQ(curve.Evaluate(2), 25);
}

TEST(AnimationCurve, ConstantKeysStepFromValueToValue) {
  AnimationCurve curve({{0, 0, 0, 0, true}, {1, 1, 0, 0, true}, {2, 0}});
  EXPECT_FLOAT_EQ(curve.Evaluate(0.99f), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.99f), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(2), 0);
}

// Checks that the curve never leaves the range of the two keys around each time.
void ExpectNoOvershoot(const AnimationCurve& curve) {
  const auto& keys = curve.Keys();
  for (std::size_t k = 0; k + 1 < keys.size(); ++k) {
    float low = std::min(keys[k].value, keys[k + 1].value);
    float high = std::max(keys[k].value, keys[k + 1].value);
    float previous = keys[k].value;
    bool rising = keys[k + 1].value >= keys[k].value;
    for (int step = 1; step <= 100; ++step) {
      float time = keys[k].time + (keys[k + 1].time - keys[k].time) * step / 100;
      float value = curve.Evaluate(time);
      EXPECT_GE(value, low - kTolerance) << "at " << time;
      EXPECT_LE(value, high + kTolerance) << "at " << time;
      EXPECT_TRUE(rising ? value >= previous - kTolerance : value <= previous + kTolerance) << "at " << time;
      previous = value;
    }
  }
}

TEST(AnimationCurve, SmoothTangentsDoNotOvershoot) {
  // A slow rise, a sudden jump and a slow rise again: unlimited slopes would dip and bulge.
  AnimationCurve rising({{0, 0}, {1, 0.1f}, {1.2f, 5}, {3, 5.2f}, {4, 9}});
  rising.SmoothTangents();
  ExpectNoOvershoot(rising);

  AnimationCurve peaks({{0, 0}, {1, 1}, {2, 0}, {2.5f, -2}, {4, 3}});
  peaks.SmoothTangents();
  ExpectNoOvershoot(peaks);
  EXPECT_FLOAT_EQ(peaks.Keys()[1].out_tangent, 0);  // flat on top of a peak
  EXPECT_FLOAT_EQ(peaks.Keys()[3].in_tangent, 0);

  // Evenly rising keys keep the slope through them.
  AnimationCurve line({{0, 0}, {1, 2}, {2, 4}});
  line.SmoothTangents();
  EXPECT_NEAR(line.Evaluate(0.5f), 1, kTolerance);
  EXPECT_NEAR(line.Evaluate(1.7f), 3.4f, kTolerance);
}

// A player remembers where its last time fell: asked in any order, forwards, backwards, on the
// keys, past both ends, within a step, and with a remembered place that is out of range, the curve
// gives exactly what it gives without one.
TEST(AnimationCurve, ARememberedSegmentGivesTheSameValues) {
  AnimationCurve curve({{0, 0, 0, 2}, {0.5f, 1}, {0.5f, 3}, {1, -1, 1, 1, true}, {2, 4, 0, 0}, {3, 2}});
  size_t segment = 0;
  const std::vector<float> times = {0.1f,  0.2f, 0.5f, 0.7f, 1.0f, 1.0f,    2.5f,  9.0f, 3.0f,
                                    -1.0f, 0.0f, 1.9f, 0.3f, 2.0f, 2.0001f, 0.49f, 0.5f};
  for (float t : times) {
    EXPECT_EQ(curve.Evaluate(t, segment), curve.Evaluate(t)) << "at " << t;
    size_t wild = 40;
    EXPECT_EQ(curve.Evaluate(t, wild), curve.Evaluate(t)) << "at " << t << " from a place past the keys";
  }
  size_t none = 3;
  EXPECT_EQ(AnimationCurve().Evaluate(1, none), 0);
}

struct WrapCase {
  const char* name;
  WrapMode before;
  WrapMode after;
  float time;
  float value;
};

class CurveWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(CurveWrap, CarriesOnOutsideTheKeys) {
  const WrapCase& c = GetParam();
  // A straight rise from 0 at time 1 to 10 at time 3.
  AnimationCurve curve({{1, 0, 5, 5}, {3, 10, 5, 5}});
  curve.SetWrapModes(c.before, c.after);
  EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, CurveWrap,
    ::testing::Values(WrapCase{"ClampAfter", WrapMode::Clamp, WrapMode::Clamp, 7, 10},
                      WrapCase{"ClampBefore", WrapMode::Clamp, WrapMode::Clamp, -7, 0},
                      WrapCase{"LoopAfter", WrapMode::Clamp, WrapMode::Loop, 4, 5},
                      WrapCase{"LoopManyTimesAfter", WrapMode::Clamp, WrapMode::Loop, 3 + 2 * 10 + 1.5f,
                               7.5f},
                      WrapCase{"LoopBefore", WrapMode::Loop, WrapMode::Clamp, 0.5f, 7.5f},
                      WrapCase{"PingPongAfter", WrapMode::Clamp, WrapMode::PingPong, 3.5f, 7.5f},
                      WrapCase{"PingPongBackAtTheStart", WrapMode::Clamp, WrapMode::PingPong, 5, 0},
                      WrapCase{"PingPongSecondRise", WrapMode::Clamp, WrapMode::PingPong, 5.5f, 2.5f},
                      WrapCase{"PingPongBefore", WrapMode::PingPong, WrapMode::Clamp, 0.5f, 2.5f},
                      WrapCase{"ModesApplyOnlyToTheirSide", WrapMode::Loop, WrapMode::Clamp, 4, 10}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
