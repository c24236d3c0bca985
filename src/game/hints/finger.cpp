/*
 * Plays one clip on the hand and, after that clip's length, a queued second one. SetAnimation
 * starts the first and fills the queue, OnUpdate counts down both the queue and a separate delayed
 * request, and PlayClip hands the clip to the Animation component.
 */
#include "game/hints/finger.h"

#include "engine/animation/simple_animation.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "game/hints/finger_utils.h"

namespace engine::tutorials {

// Both parts are needed: disabling the component holds the pose, and frozen_ keeps OnUpdate from
// starting the queued clip meanwhile.
void Finger::Pause() {
  frozen_ = true;
  if (auto* anim = GetObject().GetComponent<Animation>()) anim->SetEnabled(false);
}

void Finger::Resume() {
  frozen_ = false;
  if (auto* anim = GetObject().GetComponent<Animation>()) anim->SetEnabled(true);
}

void Finger::Release() {
  available_ = true;
  Hide();
}

void Finger::SetAnimation(FingerAnimation anim, FingerAnimation anim2, bool loop) {
  SetAnimation(FingerAnimationName(anim), FingerAnimationName(anim2), loop);
}

void Finger::SetAnimationAfter(float real_seconds, std::string_view anim, std::string_view anim2, bool loop) {
  delayed_ = std::string(anim);
  delayed2_ = std::string(anim2);
  delayed_loop_ = loop;
  delayed_in_ = real_seconds;
}

void Finger::SetAnimation(std::string_view anim, std::string_view anim2, bool loop) {
  // Cleared before the early returns, so a delayed request ends even when nothing can be played,
  // and OnUpdate does not try it again each frame.
  delayed_in_ = -1;
  if (!GetObject().GetComponent<Animation>()) {
    Log::Error("SetAnimation: Anim is null");
    return;
  }
  if (anim.empty()) return;
  // With Tap_Down, Tap_Down_Idle and loop true, Tap_Down plays once and Tap_Down_Idle loops after
  // it.
  PlayClip(std::string(anim), loop && anim2.empty());
  queued_ = std::string(anim2);
  queued_loop_ = loop;
  queued_in_ = queued_.empty() ? 0 : FingerUtils::GetAnimLength(anim);
}

void Finger::PlayClip(const std::string& name, bool loop) {
  current_ = name;
  GetObject().GetComponent<Animation>()->Play(FingerUtils::ClipPath(name),
                                              loop ? PlayMode::Loop : PlayMode::Once);
}

void Finger::OnUpdate() {
  if (delayed_in_ >= 0) {
    delayed_in_ -= Time::UnscaledDelta();
    if (delayed_in_ <= 0) SetAnimation(std::string(delayed_), std::string(delayed2_), delayed_loop_);
  }
  if (queued_.empty() || frozen_) return;
  queued_in_ -= Time::Delta();
  if (queued_in_ > 0) return;
  std::string next = std::move(queued_);
  queued_.clear();
  PlayClip(next, queued_loop_);
}

}  // namespace engine::tutorials
