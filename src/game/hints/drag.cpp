/*
 * Slides an already pressed finger through a list of points with one tween that runs from 0 to 1.
 * Every constructor ends in the one taking positions, and CreateTweens turns those points into a
 * FingerPath, which gives both the hand's place and the way point reached. The tween's setter
 * reads this object, so the object must outlive a running tween.
 */
#include "game/hints/drag.h"

#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "game/hints/finger.h"

namespace engine::tutorials {
namespace {

std::vector<glm::vec3> PositionsOf(const std::vector<const Object*>& places) {
  std::vector<glm::vec3> positions;
  for (const Object* place : places)
    if (place) positions.push_back(place->GetTransform().Position());
  return positions;
}

}  // namespace

Drag::Drag(std::vector<glm::vec3> positions, float duration, PathType type, PathMode mode)
    : drag_positions_(std::move(positions)), type_(type), mode_(mode), duration_(duration) {}

Drag::Drag(const std::vector<const Object*>& places, float duration, PathType type, PathMode mode)
    : Drag(PositionsOf(places), duration, type, mode) {
  // Only the first entry can become the step's place; when it is null no place is set, though the
  // other objects still give points.
  if (!places.empty() && places.front()) SetPlace(*places.front());
}

Drag::Drag(const Object& start, const Object& end, float duration, PathType type, PathMode mode)
    : Drag(std::vector<const Object*>{&start, &end}, duration, type, mode) {}

Drag::Drag(glm::vec3 start, glm::vec3 end, float duration, PathType type, PathMode mode)
    : Drag(std::vector<glm::vec3>{start, end}, duration, type, mode) {}

Drag& Drag::SetParent(Object* parent) {
  parent_ = parent;
  return *this;
}

Drag& Drag::SetLoops(int cycles, LoopKind type) {
  loops_ = cycles;
  loop_type_ = type;
  return *this;
}

void Drag::DefineAnimation() {
  finger_->SetAnimation(FingerAnimation::Tap_Down_Idle, FingerAnimation::None, true);
}

void Drag::CreateTweens() {
  Kill();
  if (drag_positions_.empty()) return;
  Object& hand = finger_->GetObject();
  if (parent_) hand.SetParent(parent_.Get());
  auto path = std::make_shared<FingerPath>(drag_positions_, type_);
  hand.GetTransform().SetPosition(drag_positions_.front());
  // With speed_based_ the duration is read as units per second: a path 6 long with a duration of 3
  // takes 2 seconds.
  const float seconds = speed_based_ && duration_ > 0 ? path->Length() / duration_ : duration_;
  reached_ = 0;
  Ref<Object> moved = &hand;
  auto& tween = Tweens::Get().To<float>(
      &hand, [] { return 0.0f; },
      [this, path, moved](float fraction) {
        if (!moved) return;
        moved->GetTransform().SetPosition(path->At(fraction));
        const int reached = path->WaypointAt(fraction);
        // The list runs on a change of index, so a frame that jumps from point 0 to point 2 runs
        // it once.
        if (reached != reached_) {
          reached_ = reached;
          StartCallbacks(waypoint_);
        }
      },
      1.0f, seconds);
  tween.From(0);
  tParams(tween);
  tween_ = &tween;
}

}  // namespace engine::tutorials
