/*
 * Plays a pointing clip, chosen by direction, at a position stored when the step is built. The
 * base's Play checks finger_ first, then calls DefineAnimation and CreateTweens in that order.
 */
#include "game/hints/point.h"

#include "engine/scene/object.h"
#include "game/hints/finger.h"
#include "game/hints/finger_utils.h"

namespace engine::tutorials {
namespace {

FingerAnimation AnimationOf(Point::Direction direction) {
  switch (direction) {
    case Point::Direction::Right:
      return FingerAnimation::Point_Right;
    case Point::Direction::Left:
      return FingerAnimation::Point_Left;
    case Point::Direction::Up:
      return FingerAnimation::Point_Up;
    case Point::Direction::Down:
      return FingerAnimation::Point_Down;
  }
  // Reached only by a value outside the four enumerators.
  return FingerAnimation::Point_Up;
}

}  // namespace

Point::Point(glm::vec3 point_position, Direction direction)
    : point_position_(point_position), direction_(direction) {}

Point::Point(const Object& point_object, Direction direction)
    : Point(point_object.GetTransform().Position(), direction) {
  // The stored position does not track later moves; this makes the step end if the object sleeps.
  SetPlace(point_object);
}

void Point::DefineAnimation() { finger_->SetAnimation(AnimationOf(direction_), FingerAnimation::None, true); }

void Point::CreateTweens() { StartCycles(point_position_, FingerUtils::POINT_ANIM_LENGTH); }

}  // namespace engine::tutorials
