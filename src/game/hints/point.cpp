#include "game/hints/point.h"

#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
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
  return FingerAnimation::Point_Up;
}

}  // namespace

Point::Point(glm::vec3 point_position, Direction direction)
    : point_position_(point_position), direction_(direction) {}

Point::Point(const Object& point_object, Direction direction)
    : Point(point_object.GetTransform().Position(), direction) {}

Point& Point::SetParent(Object* parent) {
  parent_ = parent;
  AddUpdate([this] {
    if (parent_ && finger_)
      finger_->GetObject().GetTransform().SetPosition(parent_->GetTransform().Position());
  });
  return *this;
}

Point& Point::SetLoops(int cycles) {
  loops_ = cycles;
  loop_type_ = LoopKind::Restart;
  return *this;
}

void Point::DefineAnimation() { finger_->SetAnimation(AnimationOf(direction_), FingerAnimation::None, true); }

void Point::CreateTweens() {
  Kill();
  Object& hand = finger_->GetObject();
  hand.GetTransform().SetPosition(point_position_);
  // The value is unused: each cycle lasts one reach of the clip.
  auto& tween = Tweens::Get().To<float>(
      &hand, [] { return 0.0f; }, [](float) {}, 1.0f, FingerUtils::POINT_ANIM_LENGTH);
  tween.From(0);
  tParams(tween);
  tween_ = &tween;
}

}  // namespace engine::tutorials
