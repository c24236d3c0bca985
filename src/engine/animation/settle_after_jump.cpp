/*
 * Hides sudden moves of a parent by drawing this object on an eased flight from where it was last
 * shown. OnLateUpdate compares the place the parent gives it with last frame's, has Begin start a
 * flight on a jump or a waiting FlyFrom, works out the pose in world space and hands it to Show,
 * which writes it as a local one. A flight has one leg to the place, or a leg to a via pose, a
 * hold and a second leg.
 */
#include "engine/animation/settle_after_jump.h"

#include <glm/gtc/constants.hpp>

#include "engine/core/time.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

// Shares of a flight: the dip before the arc, the hop after it.
constexpr float kWindUp = 0.16f;
// Together with kWindUp this leaves 0.64 for the arc: a flight of 0.5 s dips for 0.08 s, travels
// for 0.32 s and hops for 0.1 s.
constexpr float kSettle = 0.2f;
constexpr float kTiny = 1e-6f;  // a size below which nothing is drawn and nothing can be undone

// One flat axis is enough, since Show divides by each of them.
bool Vanished(glm::vec3 scale) { return glm::any(glm::lessThan(glm::abs(scale), glm::vec3(kTiny))); }

void Start(const Ref<ParticleEmitter>& emitter) {
  if (!emitter) return;
  if (!emitter->GetObject().ActiveSelf())
    emitter->GetObject().SetActive(true);  // shown, it starts afresh
  else
    emitter->Play();
}

}  // namespace

// Also called by FlyFrom and OnLateUpdate, whichever comes first. The rest pose is read just once,
// because later the transform holds what Show wrote.
void SettleAfterJump::OnStart() {
  if (rested_) return;
  const Transform& t = GetTransform();
  rest_ = {t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
  rested_ = true;
}

void SettleAfterJump::OnEnable() {
  // Seen again after a while away, it is simply at its place.
  if (rested_ && !pending_) {
    Transform& t = GetTransform();
    t.SetLocalPosition(rest_.position);
    t.SetLocalRotation(rest_.rotation);
    t.SetLocalScale(rest_.scale);
  }
  // With no frame to compare against, a parent that moved in the meantime starts no flight. A
  // waiting FlyFrom still goes ahead.
  seen_ = false;
  flying_ = false;
}

void SettleAfterJump::FlyFrom(glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
  OnStart();
  from_ = {position, rotation, scale};
  pending_ = true;
}

void SettleAfterJump::NextJumpVia(glm::vec3 position, glm::quat rotation, float hold) {
  // The scale here is only a filler: Begin replaces it with the size at departure.
  via_ = {position, rotation, glm::vec3(1)};
  via_hold_ = hold;
  via_armed_ = true;
}

SettleAfterJump::Pose SettleAfterJump::Place() const {
  const Object* parent = GetObject().Parent();
  if (!parent) return rest_;
  const Transform& p = parent->GetTransform();
  return {p.TransformPoint(rest_.position), p.Rotation() * rest_.rotation, p.LossyScale() * rest_.scale};
}

void SettleAfterJump::Show(const Pose& pose) {
  Transform& t = GetTransform();
  const Object* parent = GetObject().Parent();
  const glm::vec3 parent_scale = parent ? parent->GetTransform().LossyScale() : glm::vec3(1);
  // At rest the stored local pose is written back as it was, with no rounding from a trip through
  // world space.
  if (!flying_ || Vanished(parent_scale)) {
    t.SetLocalPosition(rest_.position);
    t.SetLocalRotation(rest_.rotation);
    t.SetLocalScale(rest_.scale);
    return;
  }
  if (!parent) {
    t.SetLocalPosition(pose.position);
    t.SetLocalRotation(pose.rotation);
    t.SetLocalScale(pose.scale);
    return;
  }
  const Transform& p = parent->GetTransform();
  t.SetLocalPosition(p.InverseTransformPoint(pose.position));
  t.SetLocalRotation(glm::normalize(glm::inverse(p.Rotation()) * pose.rotation));
  t.SetLocalScale(pose.scale / parent_scale);
}

void SettleAfterJump::Begin(const Pose& from, const Pose& place) {
  // Nothing starts without a duration, and an armed via stays armed.
  if (Duration <= 0) return;
  leg_ = Leg::ToPlace;
  if (via_armed_) {
    // Used up now, so that the Begin after the hold heads for the place.
    via_armed_ = false;
    via_.scale = from.scale;
    leg_ = Leg::ToVia;
  }
  from_ = from;
  from_share_ = glm::vec3(1);
  const Pose& goal = leg_ == Leg::ToVia ? via_ : place;
  // Leaving at size 0.5 for a place of size 2 gives a share of 0.25, and 2 × 0.25 draws 0.5 at the
  // start. An axis whose goal is about zero keeps a share of 1.
  for (int i = 0; i < 3; ++i)
    if (std::abs(goal.scale[i]) > kTiny) from_share_[i] = from.scale[i] / goal.scale[i];
  // Short jumps stay low: with a Height of 0.3, a jump of 0.4 m rises 0.2 m and one of 1 m rises
  // 0.3 m.
  arc_ = glm::min(Height, 0.5f * glm::distance(from.position, goal.position));
  elapsed_ = 0;
  flying_ = true;
  Start(Trail);
}

void SettleAfterJump::OnLateUpdate() {
  OnStart();
  const Pose place = Place();
  if (pending_) {
    pending_ = false;
    Begin(from_, place);
  } else if (seen_ && glm::distance(place.position, last_place_) > JumpDistance) {
    // Starting from the drawn pose lets a jump in mid-flight turn off from there without a snap.
    Begin(shown_, place);
  }
  seen_ = true;
  last_place_ = place.position;

  if (flying_ && leg_ == Leg::Held) {
    held_ += Time::Delta();
    if (held_ >= via_hold_) Begin(via_, place);
  }
  Pose drawn = place;
  if (flying_ && leg_ == Leg::Held) {
    drawn = via_;
  } else if (flying_) {
    // Looked up each frame, so the flight follows a place that keeps moving.
    const Pose& goal = leg_ == Leg::ToVia ? via_ : place;
    // The frame of the jump shows it exactly where it was seen.
    const float before = glm::min(1.0f, (elapsed_ - Time::Delta()) / Duration);
    const float u = glm::min(1.0f, elapsed_ / Duration);
    elapsed_ += Time::Delta();
    const glm::vec3 up(0, 1, 0);
    glm::vec3 share(1);
    if (u < kWindUp) {
      drawn.position = from_.position - up * (Dip * glm::sin(glm::pi<float>() * u / kWindUp));
      drawn.rotation = from_.rotation;
      share = from_share_;
    } else if (u < 1 - kSettle) {
      // v runs from 0 to 1 over the arc. At u = 0.48 it is 0.5, so e is 0.5 and 4v(1 - v) is 1:
      // halfway across and at full height.
      const float v = (u - kWindUp) / (1 - kWindUp - kSettle);
      const float e = v * v * (3 - 2 * v);
      drawn.position = glm::mix(from_.position, goal.position, e) + up * (arc_ * 4 * v * (1 - v));
      drawn.rotation = glm::slerp(from_.rotation, goal.rotation, e);
      share = glm::mix(from_share_, glm::vec3(1), e);
    } else {
      const float q = (u - (1 - kSettle)) / kSettle;
      drawn.position = goal.position + up * (Hop * glm::sin(glm::pi<float>() * q));
      drawn.rotation = goal.rotation;
      // Tests for the crossing into the hop, so Landing does not restart throughout it. The leg to
      // via comes through here too.
      if (before < 1 - kSettle) Start(Landing);
    }
    drawn.scale = goal.scale * share;
    if (u >= 1 && leg_ == Leg::ToVia) {
      leg_ = Leg::Held;
      held_ = 0;
      drawn = via_;
    } else if (u >= 1) {
      flying_ = false;
      drawn = place;
    }
  }
  Show(drawn);
  shown_ = drawn;
}

}  // namespace engine
