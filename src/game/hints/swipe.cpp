/*
 * Shows a swipe in one of two ways, fixed by the constructor used. A position and a direction give
 * a moving clip on a hand that StartCycles puts in place; a start and an end give a stationary
 * clip while a tween carries the hand.
 */
#include "game/hints/swipe.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "game/hints/finger.h"
#include "game/hints/finger_utils.h"

namespace engine::tutorials {
namespace {

FingerAnimation Moving(Directions direction) {
  switch (direction) {
    case Directions::Up:
      return FingerAnimation::Swipe_Up;
    case Directions::Down:
      return FingerAnimation::Swipe_Down;
    case Directions::Left:
      return FingerAnimation::Swipe_Left;
    case Directions::Right:
      return FingerAnimation::Swipe_Right;
  }
  return FingerAnimation::Swipe_Up;
}

// Equal distances count as a sideways swipe.
FingerAnimation Stationary(glm::vec3 start, glm::vec3 end) {
  const glm::vec3 d = end - start;
  // Only x and y decide. From (0, 0) to (3, -4) the y distance 4 beats 3 and start.y is above
  // end.y, so the result is Swipe_Down_Stationary.
  if (std::abs(d.y) > std::abs(d.x))
    return start.y <= end.y ? FingerAnimation::Swipe_Up_Stationary : FingerAnimation::Swipe_Down_Stationary;
  return start.x <= end.x ? FingerAnimation::Swipe_Right_Stationary : FingerAnimation::Swipe_Left_Stationary;
}

}  // namespace

Swipe::Swipe(glm::vec3 position, Directions direction)
    : position_(position),
      direction_(direction),
      swipe_type_(SwipeType::Position),
      swipe_animation_(Moving(direction)) {}

Swipe::Swipe(const Object& place, Directions direction) : Swipe(place.GetTransform().Position(), direction) {
  SetPlace(place);
}

Swipe::Swipe(glm::vec3 start, glm::vec3 end)
    : start_position_(start),
      end_position_(end),
      swipe_type_(SwipeType::Interval),
      swipe_animation_(Stationary(start, end)) {}

Swipe::Swipe(const Object& start, const Object& end)
    : Swipe(start.GetTransform().Position(), end.GetTransform().Position()) {
  // Only the start object is watched for sleep; the end counts just as a position.
  SetPlace(start);
}

void Swipe::Pause() {
  // The base freezes only the clip, so the tween that carries the hand has to be held here.
  if (tween_) tween_->Pause();
  TutorialPrimitiveBase::Pause();
}

void Swipe::DefineAnimation() { finger_->SetAnimation(swipe_animation_, FingerAnimation::None, true); }

void Swipe::CreateTweens() {
  if (swipe_type_ == SwipeType::Position) {
    StartCycles(position_, FingerUtils::SWIPE_ANIM_LEENGTH);
    return;
  }
  Kill();
  Object& hand = finger_->GetObject();
  // Move is given only the end, so the hand must stand at the start first.
  hand.GetTransform().SetPosition(start_position_);
  auto& tween = Move(hand, end_position_, FingerUtils::SWIPE_ANIM_LEENGTH, Space::World);
  tParams(tween);
  tween_ = &tween;
}

}  // namespace engine::tutorials
