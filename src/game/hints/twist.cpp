/*
 * Times cycles of a clockwise or anticlockwise twist clip at a stored position by
 * TWIST_ANIM_LENGTH.
 */
#include "game/hints/twist.h"

#include "engine/scene/object.h"
#include "game/hints/finger.h"
#include "game/hints/finger_utils.h"

namespace engine::tutorials {

Twist::Twist(glm::vec3 position, RotationType rotation)
    : twist_position_(position), rotation_type_(rotation) {}

Twist::Twist(const Object& place, RotationType rotation) : Twist(place.GetTransform().Position(), rotation) {
  SetPlace(place);
}

void Twist::DefineAnimation() {
  // Play runs this before CreateTweens, so the hand already has its parent when StartCycles
  // positions it. Without a parent the hand's place in the hierarchy is left alone.
  if (parent_) finger_->GetObject().SetParent(parent_.Get());
  finger_->SetAnimation(rotation_type_ == RotationType::ClockWise ? FingerAnimation::Twist_ClockWise
                                                                  : FingerAnimation::Twist_AntiClockWise,
                        FingerAnimation::None, true);
}

void Twist::CreateTweens() { StartCycles(twist_position_, FingerUtils::TWIST_ANIM_LENGTH); }

}  // namespace engine::tutorials
