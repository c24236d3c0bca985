/*
 * Turns a tween's linear progress into eased progress with one closed-form curve per ease. The
 * power eases share three helpers, and the bounce eases are all built by mirroring or halving a
 * single piecewise curve. A name table indexed by the enum's value converts between eases and
 * text. Nothing here keeps state.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
// The overshoot of Back: about 10 % past the end.
constexpr float kBackOvershoot = 1.70158f;
// InOutBack overshoots by the same fraction on each half.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
// Elastic swings with a period of 0.3 of the tween (0.45 for InOut).
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.45f;

// Must stay in the enum's order, since a value is its index here. The array's size does not reveal
// two swapped names.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce",
};

// Four parabolas of equal curvature, each touching 1 where it meets the next. kScale is kWidth
// squared, so the first reaches 1 at t = 1 / 2.75. The second is centred on 1.5 / 2.75 and rises
// 7.5625 * (0.5 / 2.75)^2 = 0.25 above its low point of 0.75, which is 1 again.
float OutBounce(float t) {
  constexpr float kScale = 7.5625f;
  constexpr float kWidth = 2.75f;
  if (t < 1 / kWidth) return kScale * t * t;
  if (t < 2 / kWidth) {
    t -= 1.5f / kWidth;
    return kScale * t * t + 0.75f;
  }
  if (t < 2.5f / kWidth) {
    t -= 2.25f / kWidth;
    return kScale * t * t + 0.9375f;
  }
  t -= 2.625f / kWidth;
  return kScale * t * t + 0.984375f;
}

// In, Out and InOut forms of a power curve t^n.
float InPower(float t, int n) { return std::pow(t, static_cast<float>(n)); }
// The In curve turned about the centre: for n = 2 and t = 0.25 it gives 1 - 0.75^2 = 0.4375.
float OutPower(float t, int n) { return 1 - std::pow(1 - t, static_cast<float>(n)); }
// The factor 2^(n-1) makes the halves meet at 0.5: for n = 3, 4 * 0.5^3 = 0.5 from the left and 1
// - 1 / 2 = 0.5 from the right.
float InOutPower(float t, int n) {
  return t < 0.5f ? std::pow(2.0f, static_cast<float>(n - 1)) * std::pow(t, static_cast<float>(n))
                  : 1 - std::pow(-2 * t + 2, static_cast<float>(n)) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // Exact ends, whatever the rounding of the formulas.
  if (t == 0) return 0;
  if (t == 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return InPower(t, 2);
    case Ease::OutQuad:
      return OutPower(t, 2);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return InPower(t, 3);
    case Ease::OutCubic:
      return OutPower(t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return InPower(t, 4);
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return InPower(t, 5);
    case Ease::OutQuint:
      return OutPower(t, 5);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InExpo:
      // Near t = 0 the power is still 2^-10, about 0.001, so the curve starts with a tiny jump
      // from the exact 0.
      return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
      return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc:
      // The max keeps the root's argument from going negative, and the result from being NaN, when
      // t lies outside [0, 1].
      return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
    case Ease::OutCirc:
      return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t))) / 2
                      : (std::sqrt(std::max(0.0f, 1 - (-2 * t + 2) * (-2 * t + 2))) + 1) / 2;
    case Ease::InElastic:
      if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
      // The offset 10.75 puts the sine at its trough at the end: at t = 1 the angle is -0.75 * 2
      // pi / 3 = -pi / 2, so the result is 1.
      return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / (kElasticPeriod * 10)));
    case Ease::OutElastic:
      if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / (kElasticPeriod * 10))) + 1;
    case Ease::InOutElastic: {
      if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
      // At t = 0.5 the angle is -1.125 * 2 pi / 4.5 = -pi / 2 and the wave is -1, so both halves
      // give 0.5.
      float wave = std::sin((20 * t - 11.125f) * (2 * kPi / (kElasticInOutPeriod * 10)));
      return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * wave) / 2
                      : std::pow(2.0f, -20 * t + 10) * wave / 2 + 1;
    }
    case Ease::InBack:
      // Equals t^2 * (2.70158 t - 1.70158), so it stays below 0 until t is about 0.63.
      return (kBackOvershoot + 1) * t * t * t - kBackOvershoot * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
    }
    case Ease::InOutBack: {
      constexpr float c = kBackInOutOvershoot;
      return t < 0.5f ? (4 * t * t * ((c + 1) * 2 * t - c)) / 2
                      : ((2 * t - 2) * (2 * t - 2) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
    }
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      // Each half is a full bounce at half size: t = 0.25 gives (1 - OutBounce(0.5)) / 2 = (1 -
      // 0.765625) / 2, about 0.117.
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value that is not a declared ease, which is treated as linear.
  return t;
}

// No range check: the ease must be a declared enumerator.
std::string_view EaseName(Ease ease) { return kNames[static_cast<int>(ease)]; }

// The match is exact, including case: "OutBack" is found, "outback" is not.
std::optional<Ease> EaseFromName(std::string_view name) {
  for (int i = 0; i < kEaseCount; ++i) {
    if (kNames[i] == name) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

}  // namespace engine
