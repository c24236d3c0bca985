/*
 * Times cycles of a tap clip at a stored position by TAP_ANIM_LENGTH, with scale_while_tap_
 * choosing between the plain and the scaling clip.
 */
#include "game/hints/tap.h"

#include "engine/scene/object.h"
#include "game/hints/finger.h"
#include "game/hints/finger_utils.h"

namespace engine::tutorials {

Tap::Tap(glm::vec3 tap_position, bool scale_while_tap)
    : tap_position_(tap_position), scale_while_tap_(scale_while_tap) {}

Tap::Tap(const Object& tap_object, bool scale_while_tap)
    : Tap(tap_object.GetTransform().Position(), scale_while_tap) {
  // Ends the step when the object sleeps, though the position was read once.
  SetPlace(tap_object);
}

void Tap::DefineAnimation() {
  finger_->SetAnimation(scale_while_tap_ ? FingerAnimation::Tap_Scaling : FingerAnimation::Tap,
                        FingerAnimation::None, true);
}

void Tap::CreateTweens() { StartCycles(tap_position_, FingerUtils::TAP_ANIM_LENGTH); }

}  // namespace engine::tutorials
