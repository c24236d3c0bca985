/*
 * Runs a press, a drag along a path and a release as one tween over the whole cycle. CreateTweens
 * builds the path and adds up the cycle length; the tween then calls Show with the seconds passed
 * in the cycle, and Show moves phase_ from Press to Drag to Release and places the hand. Show
 * reads path_, phase_ and last_t_ from its first call, so they are set before the tween exists.
 */
#include "game/hints/drag_n_drop.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "game/hints/finger.h"
#include "game/hints/finger_utils.h"

namespace engine::tutorials {
namespace {

std::vector<glm::vec3> PositionsOf(const std::vector<const Object*>& places) {
  std::vector<glm::vec3> positions;
  for (const Object* place : places)
    if (place) positions.push_back(place->GetTransform().Position());
  return positions;
}

}  // namespace

DragNDrop::DragNDrop(glm::vec3 start, glm::vec3 end, float duration)
    : DragNDrop(std::vector<glm::vec3>{start, end}, duration, PathType::CatmullRom, PathMode::Full3D) {}

DragNDrop::DragNDrop(std::vector<glm::vec3> points, float duration, PathType type, PathMode mode)
    : way_points_(std::move(points)), type_(type), mode_(mode), duration_(duration) {
  // A cycle ends on the release clip, so the press clip is set again here for the next one.
  // finger_ is tested because a tutorial clears it when it gives the finger back. The other
  // constructors all pass through this one, so the callback is added once.
  AddStepComplete([this] {
    if (finger_) finger_->SetAnimation(FingerAnimation::Tap_Down, FingerAnimation::Tap_Down_Idle, false);
  });
}

DragNDrop::DragNDrop(const Object& start, const Object& end, float duration, PathType type, PathMode mode)
    : DragNDrop(std::vector<const Object*>{&start, &end}, duration, type, mode) {}

DragNDrop::DragNDrop(const std::vector<const Object*>& places, float duration, PathType type, PathMode mode)
    : DragNDrop(PositionsOf(places), duration, type, mode) {
  if (!places.empty() && places.front()) SetPlace(*places.front());
}

DragNDrop& DragNDrop::SetLoops(int cycles, LoopKind type) {
  loops_ = cycles;
  loop_type_ = type;
  return *this;
}

DragNDrop& DragNDrop::SetPathMode(PathMode mode) {
  mode_ = mode;
  return *this;
}

DragNDrop& DragNDrop::SetPathType(PathType type) {
  type_ = type;
  return *this;
}

void DragNDrop::Pause() {
  if (tween_) tween_->Pause();
  TutorialPrimitiveBase::Pause();
}

void DragNDrop::DefineAnimation() {
  finger_->SetAnimation(FingerAnimation::Tap_Down, FingerAnimation::Tap_Down_Idle, false);
}

void DragNDrop::Show(float t) {
  if (Sleeps()) {
    Complete();
    return;
  }
  Object& hand = finger_->GetObject();
  const float press = FingerUtils::TAP_DOWN_ANIM_LENGTH;
  // A last_t_ of -1 marks the first call after CreateTweens; a time smaller than the last one
  // marks a restart.
  if (last_t_ < 0 || t < last_t_) {  // a new cycle begins with its press
    phase_ = Phase::Press;
    StartCallbacks(start_);
  }
  last_t_ = t;
  if (phase_ == Phase::Press && t >= press) {
    phase_ = Phase::Drag;
    reached_ = 0;
    StartCallbacks(start_);
  }
  if (phase_ == Phase::Drag) {
    // With a press of 0.5 s and a drag of 2 s, t = 1.5 gives 0.5. A drag of no length counts as
    // finished, which avoids dividing by zero.
    const float fraction = drag_seconds_ > 0 ? (t - press) / drag_seconds_ : 1.0f;
    const float eased = Evaluate(ease_, std::min(fraction, 1.0f));
    hand.GetTransform().SetPosition(path_->At(eased));
    const int reached = path_->WaypointAt(eased);
    if (reached != reached_) {
      reached_ = reached;
      StartCallbacks(waypoint_);
    }
    // The raw fraction decides the end, since an eased value may reach 1 early or overshoot it. A
    // frame that jumps past the whole drag still comes through here, so the release is not missed.
    if (fraction >= 1) {
      phase_ = Phase::Release;
      finger_->SetAnimation(FingerAnimation::Tap_Up, FingerAnimation::Idle, false);
    }
  } else if (phase_ == Phase::Press) {
    hand.GetTransform().SetPosition(path_->At(0));
  }
  StartCallbacks(update_);
}

void DragNDrop::CreateTweens() {
  Kill();
  if (way_points_.empty()) return;
  Object& hand = finger_->GetObject();
  path_ = std::make_shared<FingerPath>(way_points_, type_);
  hand.GetTransform().SetPosition(way_points_.front());
  drag_seconds_ = speed_based_ && duration_ > 0 ? path_->Length() / duration_ : duration_;
  const float cycle = FingerUtils::TAP_DOWN_ANIM_LENGTH + drag_seconds_ + FingerUtils::TAP_UP_ANIM_LENGTH;
  phase_ = Phase::Press;
  last_t_ = -1;
  // One tween times the press, the drag and the release; it carries the step's loops and real-time
  // choice but neither its ease (the drag alone eases) nor its delay.
  auto& carry = Tweens::Get().To<float>(
      &hand, [] { return 0.0f; }, [this, cycle](float f) { Show(f * cycle); }, 1.0f, cycle);
  carry.From(0);
  carry.SetLoops(loops_, loop_type_).SetEase(Ease::Linear).SetRealTime(unscaled_time_);
  carry.OnStepComplete([this] { StartCallbacks(step_); });
  carry.OnComplete([this] {
    // Cleared before the callbacks, because one of them may play the step again and store a new
    // tween, which a later reset would drop.
    tween_.Reset();
    StartCallbacks(complete_);
  });
  tween_ = &carry;
}

}  // namespace engine::tutorials
