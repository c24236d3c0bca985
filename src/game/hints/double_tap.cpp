/*
 * Supplies a double-tap finger hint to the shared tutorial base: one hook picks the animation, the
 * other starts cycles of that animation's length.
 */
#include "game/hints/double_tap.h"

#include "engine/scene/object.h"
#include "game/hints/finger.h"
#include "game/hints/finger_utils.h"

namespace engine::tutorials {

DoubleTap::DoubleTap(glm::vec3 position, bool) : position_(position) {}

DoubleTap::DoubleTap(const Object& place, bool scale_while_tap)
    : DoubleTap(place.GetTransform().Position(), scale_while_tap) {
  // The position was already read above; this hands over the object itself.
  SetPlace(place);
}

void DoubleTap::DefineAnimation() {
  finger_->SetAnimation(FingerAnimation::Double_Tap, FingerAnimation::None, true);
}

void DoubleTap::CreateTweens() { StartCycles(position_, FingerUtils::DOUBLE_TAP_ANIM_LENGTH); }

}  // namespace engine::tutorials
