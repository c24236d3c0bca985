#include "engine/animation/motions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "engine/animation/curve.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A motion's shape over its span: points of (share of the span, value) joined smoothly, without
// overshoot between them. Zero outside the span, or held at the last value after it.
std::function<float(float)> Shape(float at, float duration,
                                  std::initializer_list<std::pair<float, float>> points, float scale,
                                  bool hold = false) {
  std::vector<Keyframe> keys;
  for (auto [u, v] : points) keys.push_back({u * duration, v * scale});
  AnimationCurve curve(std::move(keys));
  curve.SmoothTangents();
  return [curve, at, duration, hold](float t) {
    const float local = t - at;
    if (local < 0 || (!hold && local > duration)) return 0.f;
    return curve.Evaluate(std::min(local, duration));
  };
}

// 0 to 1 over `ramp` seconds at each end of a span, for cycles that start and stop.
float Envelope(float t, float at, float duration, float ramp, bool whole) {
  const float local = t - at;
  if (local < 0 || local > duration) return 0.f;
  if (whole) return 1.f;
  const float in = std::clamp(local / ramp, 0.f, 1.f), out = std::clamp((duration - local) / ramp, 0.f, 1.f);
  const float e = std::min(in, out);
  return e * e * (3 - 2 * e);
}

// Lays offsets on named bones for one side: a motion is written for the character's left and
// mirrored for its right (L and R bones swap; turns about y and z and moves along x change sign).
class Layer {
 public:
  Layer(const Rig& rig, MotionTracks& tracks, const MotionParams& p)
      : rig_(rig), tracks_(tracks), right_(p.side < 0), at_(p.at), end_(p.at + p.duration) {}

  void Add(std::string name, Channel channel, const std::function<float(float)>& offset) {
    float sign = 1;
    if (right_) {
      if (!name.empty() && (name.back() == 'L' || name.back() == 'R'))
        name.back() = name.back() == 'L' ? 'R' : 'L';
      if (channel == Channel::TurnY || channel == Channel::TurnZ || channel == Channel::MoveX) sign = -1;
    }
    const int bone = rig_.Find(name);
    if (bone < 0) return;
    // Nothing outside the motion's span; in a looping clip its end is open, so that a motion
    // filling the loop is not counted twice where the end comes round to the start.
    const bool loop = tracks_.Loop();
    const float at = at_, end = end_;
    tracks_.Add(bone, channel, [&offset, sign, loop, at, end](float t) {
      const bool inside = t >= at && (loop ? t < end : t <= end);
      return inside ? sign * offset(t) : 0.f;
    });
  }
  // Both of a pair at once, unmirrored: "lid" gives lidL and lidR.
  void Both(const std::string& stem, Channel channel, const std::function<float(float)>& offset,
            bool mirror = false) {
    Add(stem + "L", channel, offset);
    const bool was = right_;
    right_ = false;
    if (mirror)
      Add(stem + "R", channel, [&offset](float t) { return -offset(t); });
    else
      Add(stem + "R", channel, offset);
    right_ = was;
  }
  const Rig& rig() const { return rig_; }
  float Length() const { return tracks_.Length(); }

 private:
  const Rig& rig_;
  MotionTracks& tracks_;
  bool right_;
  float at_, end_;
};

// A seeded sequence for the idle's blinks and glances, so that a seed gives the same times.
class Seeded {
 public:
  explicit Seeded(uint64_t seed) : state_(seed) {}
  float Range(float lo, float hi) {
    state_ += 0x9e3779b97f4a7c15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    return lo + (hi - lo) * float(double(z >> 11) / double(1ull << 53));
  }

 private:
  uint64_t state_;
};

// Cycles that fit a span a whole number of times, so a looping clip's breath meets itself.
float FittedPeriod(float duration, float period) {
  const float cycles = std::max(1.f, std::round(duration / period));
  return duration / cycles;
}

void Breathe(Layer& l, const MotionParams& p, float period, float amount) {
  const float fitted = FittedPeriod(p.duration, period);
  const float at = p.at, duration = p.duration;
  const bool whole = p.whole_loop;
  // In quicker than out: a breath's second harmonic leans the wave.
  auto wave = [=](float t) {
    const float phase = 2 * kPi * (t - at) / fitted;
    return amount * Envelope(t, at, duration, 0.6f, whole) * (std::sin(phase) + 0.2f * std::sin(2 * phase));
  };
  l.Add("chest", Channel::TurnX, [=](float t) { return 1.6f * wave(t); });
  l.Add("chest", Channel::MoveY, [=](float t) { return 0.005f * wave(t); });
  l.Add("head", Channel::TurnX, [=](float t) { return -0.9f * wave(t); });
  l.Add("neck", Channel::TurnX, [=](float t) { return -0.6f * wave(t); });
  l.Both(
      "arm", Channel::TurnZ, [=](float t) { return 1.8f * wave(t); }, true);
}

void Blink(Layer& l, float at, float duration, float amount) {
  constexpr float kClosed = -65;  // degrees of lid turn that close an eye
  l.Both("lid", Channel::TurnX,
         Shape(at, duration, {{0, 0}, {0.38f, 1}, {0.55f, 1}, {1, 0}}, kClosed * amount));
}

void Glance(Layer& l, float at, float duration, float amount) {
  // The eyes lead, the head follows with a wind-up the other way and settles past home.
  l.Both("eye", Channel::TurnY,
         Shape(at, duration, {{0, 0}, {0.1f, -7}, {0.72f, -7}, {0.84f, 0.8f}, {1, 0}}, amount));
  l.Add(
      "head", Channel::TurnY,
      Shape(at, duration, {{0, 0}, {0.08f, 1.8f}, {0.38f, -11}, {0.7f, -10}, {0.88f, 1.5f}, {1, 0}}, amount));
  l.Add("head", Channel::TurnZ, Shape(at, duration, {{0, 0}, {0.4f, -2.5f}, {0.7f, -2}, {1, 0}}, amount));
}

void Idle(Layer& l, const MotionParams& p) {
  Breathe(l, p, 3.4f, p.amount);
  Seeded random(p.seed);
  const float end = p.at + p.duration;
  constexpr float kBlink = 0.2f;
  for (float t = p.at + random.Range(0.5f, 1.8f); t + kBlink < end; t += random.Range(2.2f, 4.6f)) {
    Blink(l, t, kBlink, 1);
    if (random.Range(0, 1) < 0.2f && t + 0.3f + kBlink < end) {
      t += 0.3f;
      Blink(l, t, kBlink, 1);
    }
  }
  // A glance every five seconds or so, to one side or the other, clear of the clip's ends.
  constexpr float kGlance = 1.8f;
  const int glances = int(p.duration / 5);
  for (int i = 0; i < glances; ++i) {
    const float slot = p.duration / float(glances);
    const float at = p.at + slot * float(i) + random.Range(0.4f, std::max(0.5f, slot - kGlance - 0.4f));
    // Every channel of a glance mirrors, so a negative amount looks the other way.
    Glance(l, at, kGlance, random.Range(0, 1) < 0.5f ? 1.f : -1.f);
  }
}

struct Leg {
  const char* leg;
  const char* foot;
  float phase;  // of the gait cycle at which the foot lands in front
};

// Walking in place: each foot lands a half step ahead, is carried back at an even speed while it
// bears weight (so that a mover at step x pace keeps it planted) and swings forward lifted.
void Walk(Layer& l, const MotionParams& p, float lift, float bob) {
  const Rig& rig = l.rig();
  const bool four = rig.Find("frontLegL") >= 0;
  const std::vector<Leg> legs = four ? std::vector<Leg>{{"frontLegL", "frontPawL", 0},
                                                        {"backLegR", "backPawR", 0},
                                                        {"frontLegR", "frontPawR", 0.5f},
                                                        {"backLegL", "backPawL", 0.5f}}
                                     : std::vector<Leg>{{"legL", "footL", 0}, {"legR", "footR", 0.5f}};
  const float period = FittedPeriod(p.duration, 2 / p.pace);
  const float at = p.at, duration = p.duration;
  const bool whole = p.whole_loop;
  const float half_step = p.step * 0.5f * p.amount;
  auto envelope = [=](float t) { return Envelope(t, at, duration, 0.35f, whole); };
  for (const Leg& leg : legs) {
    const int foot = rig.Find(leg.foot);
    if (foot < 0) continue;
    // The turning leg carries the foot through any knee between them.
    glm::vec3 hip_to_foot(0);
    const int hip = rig.Find(leg.leg);
    for (int b = foot; b >= 0 && b != hip; b = rig.Bones()[size_t(b)].parent)
      hip_to_foot += rig.Bones()[size_t(b)].rest_local;
    const float length = std::max(0.05f, glm::length(hip_to_foot));
    auto phase = [=](float t) {
      const float u = (t - at) / period + leg.phase;
      return u - std::floor(u);
    };
    auto reach = [=](float t) {  // metres the foot stands ahead of the hip
      const float u = phase(t);
      if (u < 0.5f) return half_step * (1 - 4 * u);
      const float s = (u - 0.5f) * 2;
      return -half_step + 2 * half_step * s * s * (3 - 2 * s);
    };
    l.Add(leg.leg, Channel::TurnX, [=](float t) {
      return envelope(t) * glm::degrees(std::asin(std::clamp(reach(t) / length, -1.f, 1.f)));
    });
    l.Add(leg.foot, Channel::MoveY, [=](float t) {
      const float u = phase(t);
      return u < 0.5f ? 0.f : envelope(t) * lift * std::sin(kPi * (u - 0.5f) * 2);
    });
  }
  // The body is lowest as the feet change over, and sways over the foot that bears it.
  auto cycle = [=](float t) { return 2 * kPi * (t - at) / period; };
  auto down = [=](float t) { return -envelope(t) * bob * 0.5f * (1 + std::cos(2 * cycle(t))); };
  l.Add("hips", Channel::MoveY, down);
  for (const Leg& leg : legs) l.Add(leg.foot, Channel::MoveY, [=](float t) { return -down(t); });
  l.Add("hips", Channel::TurnZ, [=](float t) { return envelope(t) * 2.5f * std::sin(cycle(t)); });
  l.Add("hips", Channel::TurnY, [=](float t) { return envelope(t) * 3 * std::cos(cycle(t)); });
  l.Add("chest", Channel::TurnY, [=](float t) { return -envelope(t) * 5 * std::cos(cycle(t)); });
  l.Add("head", Channel::TurnY, [=](float t) { return envelope(t) * 2.5f * std::cos(cycle(t)); });
  // Arms swing against the legs.
  l.Both("arm", Channel::TurnX, [=](float t) { return -envelope(t) * 16 * p.amount * std::cos(cycle(t)); });
  l.Both("forearm", Channel::TurnX, [=](float t) { return envelope(t) * (8 - 6 * std::cos(cycle(t))); });
}

void Sneak(Layer& l, MotionParams p) {
  const float at = p.at, duration = p.duration;
  const bool whole = p.whole_loop;
  auto crouch = [=](float t) { return Envelope(t, at, duration, 0.5f, whole); };
  constexpr float kDrop = 0.05f;
  l.Add("hips", Channel::MoveY, [=](float t) { return -kDrop * crouch(t); });
  l.Both("foot", Channel::MoveY, [=](float t) { return kDrop * crouch(t); });
  l.Both("backPaw", Channel::MoveY, [=](float t) { return kDrop * crouch(t); });
  l.Both("frontPaw", Channel::MoveY, [=](float t) { return kDrop * crouch(t); });
  l.Add("chest", Channel::TurnX, [=](float t) { return -10 * crouch(t); });
  l.Add("head", Channel::TurnX, [=](float t) { return 9 * crouch(t); });
  // Paws up and ahead, tiptoe: held close to the chest.
  l.Both("arm", Channel::TurnX, [=](float t) { return 48 * crouch(t); });
  l.Both(
      "arm", Channel::TurnZ, [=](float t) { return -12 * crouch(t); }, true);
  l.Both("forearm", Channel::TurnX, [=](float t) { return 55 * crouch(t); });
  l.Both("eye", Channel::TurnY, [=](float t) { return 5 * crouch(t) * std::sin(2 * kPi * (t - at) / 2.4f); });
  p.step *= 0.65f;
  p.pace *= 0.6f;
  Walk(l, p, 0.07f, 0.008f);
}

void Nod(Layer& l, const MotionParams& p) {
  l.Add("head", Channel::TurnX,
        Shape(p.at, p.duration,
              {{0, 0}, {0.1f, 3}, {0.3f, -14}, {0.48f, -1}, {0.66f, -11}, {0.84f, 1.5f}, {1, 0}}, p.amount));
  l.Add("chest", Channel::TurnX,
        Shape(p.at, p.duration, {{0, 0}, {0.38f, -2.5f}, {0.74f, -2}, {1, 0}}, p.amount));
  // A four-legged head hangs from a neck that dips with it, or the nod is lost along the muzzle.
  l.Add("neck", Channel::TurnX,
        Shape(p.at, p.duration,
              {{0, 0}, {0.12f, 1.5f}, {0.32f, -8}, {0.5f, -1}, {0.68f, -6}, {0.86f, 1}, {1, 0}}, p.amount));
}

void ShakeHead(Layer& l, const MotionParams& p) {
  l.Add("head", Channel::TurnY,
        Shape(p.at, p.duration,
              {{0, 0}, {0.12f, -14}, {0.34f, 13}, {0.56f, -11}, {0.76f, 6}, {0.9f, -1}, {1, 0}}, p.amount));
  l.Add("head", Channel::TurnZ, Shape(p.at, p.duration, {{0, 0}, {0.3f, 3}, {0.7f, 3}, {1, 0}}, p.amount));
  l.Both(
      "eye", Channel::TurnY,
      Shape(p.at, p.duration, {{0, 0}, {0.12f, 4}, {0.34f, -4}, {0.56f, 3}, {0.76f, -2}, {1, 0}}, p.amount));
}

// Written for the left arm; the side mirrors it.
void Point(Layer& l, const MotionParams& p) {
  l.Add("armL", Channel::TurnX,
        Shape(p.at, p.duration, {{0, 0}, {0.1f, -8}, {0.32f, 78}, {0.8f, 74}, {1, 0}}, p.amount));
  l.Add("armL", Channel::TurnZ, Shape(p.at, p.duration, {{0, 0}, {0.32f, 22}, {0.8f, 22}, {1, 0}}, p.amount));
  l.Add("forearmL", Channel::TurnX,
        Shape(p.at, p.duration, {{0, 0}, {0.2f, 25}, {0.36f, 4}, {0.8f, 6}, {1, 0}}, p.amount));
  l.Add("frontLegL", Channel::TurnX,
        Shape(p.at, p.duration, {{0, 0}, {0.1f, -6}, {0.32f, 45}, {0.8f, 42}, {1, 0}}, p.amount));
  l.Add("head", Channel::TurnY, Shape(p.at, p.duration, {{0, 0}, {0.4f, -9}, {0.8f, -8}, {1, 0}}, p.amount));
  l.Add("chest", Channel::TurnY, Shape(p.at, p.duration, {{0, 0}, {0.4f, -6}, {0.8f, -6}, {1, 0}}, p.amount));
}

void Wave(Layer& l, const MotionParams& p) {
  constexpr float kUp = 0.22f, kDown = 0.84f;  // shares of the span when the paw is up
  l.Add("armL", Channel::TurnZ,
        Shape(p.at, p.duration, {{0, 0}, {0.08f, -6}, {kUp, 128}, {kDown, 124}, {1, 0}}, p.amount));
  l.Add("armL", Channel::TurnX, Shape(p.at, p.duration, {{0, 0}, {kUp, 12}, {kDown, 12}, {1, 0}}, p.amount));
  const float at = p.at, duration = p.duration, amount = p.amount;
  const float waves = std::max(1.f, std::round(duration * (kDown - kUp) / 0.5f));
  l.Add("forearmL", Channel::TurnZ, [=](float t) {
    const float u = (t - at) / duration;
    if (u < kUp || u > kDown) return 0.f;
    const float s = (u - kUp) / (kDown - kUp);
    const float swing = std::sin(kPi * s);  // up to full swing and back
    return amount * (22 * swing * std::sin(2 * kPi * waves * s) + 12 * swing);
  });
  l.Add("handL", Channel::TurnZ, [=](float t) {
    const float u = (t - at) / duration - 0.03f;  // the paw trails the forearm
    if (u < kUp || u > kDown) return 0.f;
    const float s = (u - kUp) / (kDown - kUp);
    return amount * 12 * std::sin(kPi * s) * std::sin(2 * kPi * waves * s);
  });
  l.Add("head", Channel::TurnZ, Shape(p.at, p.duration, {{0, 0}, {kUp, -5}, {kDown, -5}, {1, 0}}, p.amount));
  l.Add("chest", Channel::TurnZ, Shape(p.at, p.duration, {{0, 0}, {kUp, 3}, {kDown, 3}, {1, 0}}, p.amount));
}

void Jump(Layer& l, const MotionParams& p) {
  const float height = 0.3f * p.amount;
  auto hips = Shape(p.at, p.duration,
                    {{0, 0},
                     {0.22f, -0.07f},
                     {0.3f, 0.0f},
                     {0.48f, 1.0f},
                     {0.66f, 0.0f},
                     {0.74f, -0.06f},
                     {0.88f, 0.01f},
                     {1, 0}},
                    height / 1.0f);
  l.Add("hips", Channel::MoveY, hips);
  // Feet stay on the floor while the body crouches; they leave it only in the air.
  for (const char* foot : {"footL", "footR", "frontPawL", "frontPawR", "backPawL", "backPawR"})
    l.Add(foot, Channel::MoveY, [hips](float t) { return std::max(0.f, -hips(t)); });
  l.Add("chest", Channel::TurnX,
        Shape(p.at, p.duration, {{0, 0}, {0.22f, -12}, {0.4f, 6}, {0.74f, -9}, {0.9f, 1}, {1, 0}}, p.amount));
  l.Add("head", Channel::TurnX,
        Shape(p.at, p.duration, {{0, 0}, {0.22f, 6}, {0.45f, 8}, {0.74f, 4}, {1, 0}}, p.amount));
  l.Both(
      "arm", Channel::TurnZ,
      Shape(p.at, p.duration, {{0, 0}, {0.22f, -12}, {0.45f, 115}, {0.66f, 60}, {0.8f, 6}, {1, 0}}, p.amount),
      true);
  l.Both("leg", Channel::TurnX,
         Shape(p.at, p.duration, {{0, 0}, {0.4f, 0}, {0.5f, 12}, {0.62f, 0}, {1, 0}}, p.amount));
  l.Both("frontLeg", Channel::TurnX,
         Shape(p.at, p.duration, {{0, 0}, {0.4f, 0}, {0.5f, 25}, {0.62f, 0}, {1, 0}}, p.amount));
  l.Both("backLeg", Channel::TurnX,
         Shape(p.at, p.duration, {{0, 0}, {0.4f, 0}, {0.5f, -25}, {0.62f, 0}, {1, 0}}, p.amount));
}

void Yawn(Layer& l, const MotionParams& p) {
  l.Add("mouth", Channel::MoveZ,
        Shape(p.at, p.duration,
              {{0, 0}, {0.22f, -0.008f}, {0.42f, -0.03f}, {0.7f, -0.03f}, {0.88f, 0}, {1, 0}}, p.amount));
  l.Add(
      "head", Channel::TurnX,
      Shape(p.at, p.duration, {{0, 0}, {0.15f, -3}, {0.42f, 15}, {0.7f, 13}, {0.9f, -2}, {1, 0}}, p.amount));
  l.Add("chest", Channel::TurnX, Shape(p.at, p.duration, {{0, 0}, {0.45f, 6}, {0.7f, 6}, {1, 0}}, p.amount));
  l.Both("lid", Channel::TurnX,
         Shape(p.at, p.duration, {{0, 0}, {0.3f, -40}, {0.5f, -58}, {0.72f, -58}, {0.9f, -10}, {1, 0}},
               p.amount));
  l.Both(
      "arm", Channel::TurnZ,
      Shape(p.at, p.duration, {{0, 0}, {0.14f, -6}, {0.45f, 115}, {0.7f, 120}, {0.92f, 3}, {1, 0}}, p.amount),
      true);
  l.Both("forearm", Channel::TurnZ,
         Shape(p.at, p.duration, {{0, 0}, {0.45f, 25}, {0.7f, 30}, {1, 0}}, p.amount), true);
}

void Sleep(Layer& l, const MotionParams& p) {
  MotionParams slow = p;
  Breathe(l, slow, 4.8f, 1.8f * p.amount);
  const float at = p.at, duration = p.duration;
  auto held = [=](float t) { return Envelope(t, at, duration, 0.8f, p.whole_loop || at == 0); };
  l.Both("lid", Channel::TurnX, [=](float t) { return Motions::kLidsClosed * held(t); });
  const float period = FittedPeriod(duration, 4.8f);
  l.Add("head", Channel::TurnX,
        [=](float t) { return held(t) * (-9 - 1.5f * std::sin(2 * kPi * (t - at) / period)); });
  l.Add("head", Channel::TurnZ, [=](float t) { return 4 * held(t); });
  l.Add("mouth", Channel::MoveZ,
        [=](float t) { return held(t) * -0.006f * (0.5f - 0.5f * std::sin(2 * kPi * (t - at) / period)); });
}

// The mouth opens and closes a few times a second with the cheeks puffed, the head bobbing a
// little with each bite; cheeks and mouth ease in and out so a chew starts and stops softly.
void Chew(Layer& l, const MotionParams& p) {
  constexpr float kBitesPerSecond = 2.6f;
  constexpr float kMouthOut = 0.016f;   // metres the mouth comes out of the muzzle on a bite: half a yawn
  constexpr float kMouthDrop = 0.004f;  // metres it falls meanwhile
  constexpr float kCheekPuff = 0.008f;  // metres each cheek moves out, a little more on a bite
  const float period = FittedPeriod(p.duration, 1 / kBitesPerSecond);
  const float at = p.at, duration = p.duration, amount = p.amount;
  const bool whole = p.whole_loop;
  auto held = [=](float t) { return amount * Envelope(t, at, duration, 0.3f, whole); };
  auto cycle = [=](float t) { return 0.5f - 0.5f * std::cos(2 * kPi * (t - at) / period); };
  l.Add("mouth", Channel::MoveZ, [=](float t) { return -kMouthOut * held(t) * cycle(t); });
  l.Add("mouth", Channel::MoveY, [=](float t) { return -kMouthDrop * held(t) * cycle(t); });
  l.Add("jaw", Channel::TurnX, [=](float t) { return 6 * held(t) * cycle(t); });
  l.Both(
      "cheek", Channel::MoveX, [=](float t) { return kCheekPuff * held(t) * (0.7f + 0.3f * cycle(t)); },
      true);
  l.Both("cheek", Channel::MoveZ, [=](float t) { return -kCheekPuff * held(t); });
  l.Add("head", Channel::TurnX, [=](float t) { return 1.5f * held(t) * cycle(t); });
}

struct Entry {
  std::string_view name;
  float duration;  // seconds when the clip does not say; 0 for the rest of the clip
  int side;
};
constexpr std::array<Entry, 14> kMotions{{{"breathe", 0, 1},
                                          {"blink", 0.2f, 1},
                                          {"glance", 1.8f, 1},
                                          {"idle", 0, 1},
                                          {"walk", 0, 1},
                                          {"sneak", 0, 1},
                                          {"nod", 1.0f, 1},
                                          {"shake_head", 1.2f, 1},
                                          {"point", 1.8f, 1},
                                          {"wave", 2.2f, -1},
                                          {"jump", 1.3f, 1},
                                          {"yawn", 2.6f, 1},
                                          {"sleep", 0, 1},
                                          {"chew", 2.4f, 1}}};

const Entry* FindEntry(std::string_view name) {
  for (const Entry& e : kMotions)
    if (e.name == name) return &e;
  return nullptr;
}

}  // namespace

bool Motions::Known(std::string_view name) { return FindEntry(name) != nullptr; }

const std::vector<std::string_view>& Motions::Names() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> n;
    for (const Entry& e : kMotions) n.push_back(e.name);
    return n;
  }();
  return names;
}

bool Motions::RunsToEnd(std::string_view name) {
  const Entry* e = FindEntry(name);
  return e && e->duration <= 0;
}

float Motions::DefaultDuration(std::string_view name, const MotionParams& params, float clip_length) {
  const Entry* e = FindEntry(name);
  const float rest = std::max(0.05f, clip_length - params.at);
  return e && e->duration > 0 ? e->duration : rest;
}

bool Motions::Lay(std::string_view name, MotionParams p, const Rig& rig, MotionTracks& tracks) {
  const Entry* e = FindEntry(name);
  if (!e) return false;
  if (p.duration <= 0) p.duration = DefaultDuration(name, p, tracks.Length());
  if (p.side == 0) p.side = e->side;
  Layer l(rig, tracks, p);
  if (name == "breathe") Breathe(l, p, 3.4f, p.amount);
  if (name == "blink") Blink(l, p.at, p.duration, p.amount);
  if (name == "glance") Glance(l, p.at, p.duration, p.amount);
  if (name == "idle") Idle(l, p);
  if (name == "walk") Walk(l, p, 0.045f, 0.012f);
  if (name == "sneak") Sneak(l, p);
  if (name == "nod") Nod(l, p);
  if (name == "shake_head") ShakeHead(l, p);
  if (name == "point") Point(l, p);
  if (name == "wave") Wave(l, p);
  if (name == "jump") Jump(l, p);
  if (name == "yawn") Yawn(l, p);
  if (name == "sleep") Sleep(l, p);
  if (name == "chew") Chew(l, p);
  return true;
}

}  // namespace engine
