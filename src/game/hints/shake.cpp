/*
 * Times cycles of the shake clip at a stored position by SHAKE_ANIM_LENGTH.
 */
#include "game/hints/shake.h"

#include "engine/scene/object.h"
#include "game/hints/finger.h"
#include "game/hints/finger_utils.h"

namespace engine::tutorials {

Shake::Shake(glm::vec3 position) : position_(position) {}

// The position is read once, while SetPlace keeps the object watched for sleep.
Shake::Shake(const Object& place) : Shake(place.GetTransform().Position()) { SetPlace(place); }

void Shake::DefineAnimation() { finger_->SetAnimation(FingerAnimation::Shake, FingerAnimation::None, true); }

void Shake::CreateTweens() { StartCycles(position_, FingerUtils::SHAKE_ANIM_LENGTH); }

}  // namespace engine::tutorials
