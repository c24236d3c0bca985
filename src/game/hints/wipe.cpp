/*
 * Times cycles of the wipe clip at a stored position by WIPE_ANIM_LENGTH.
 */
#include "game/hints/wipe.h"

#include "engine/scene/object.h"
#include "game/hints/finger.h"
#include "game/hints/finger_utils.h"

namespace engine::tutorials {

Wipe::Wipe(glm::vec3 position) : position_(position) {}

// Later moves of the object are not tracked, but its sleep ends the step.
Wipe::Wipe(const Object& place) : Wipe(place.GetTransform().Position()) { SetPlace(place); }

void Wipe::DefineAnimation() { finger_->SetAnimation(FingerAnimation::Wipe, FingerAnimation::None, true); }

void Wipe::CreateTweens() { StartCycles(position_, FingerUtils::WIPE_ANIM_LENGTH); }

}  // namespace engine::tutorials
