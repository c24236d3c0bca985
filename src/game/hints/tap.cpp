#include "game/hints/tap.h"

#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "game/hints/finger.h"
#include "game/hints/finger_utils.h"

namespace engine::tutorials {

Tap::Tap(glm::vec3 tap_position, bool scale_while_tap)
    : tap_position_(tap_position), scale_while_tap_(scale_while_tap) {}

Tap::Tap(const Object& tap_object, bool scale_while_tap)
    : Tap(tap_object.GetTransform().Position(), scale_while_tap) {}

Tap& Tap::SetParent(Object* parent) {
  parent_ = parent;
  AddUpdate([this] {
    if (parent_ && finger_)
      finger_->GetObject().GetTransform().SetPosition(parent_->GetTransform().Position());
  });
  return *this;
}

Tap& Tap::SetLoops(int cycles) {
  loops_ = cycles;
  loop_type_ = LoopKind::Restart;
  return *this;
}

void Tap::DefineAnimation() {
  finger_->SetAnimation(scale_while_tap_ ? FingerAnimation::Tap_Scaling : FingerAnimation::Tap,
                        FingerAnimation::None, true);
}

void Tap::CreateTweens() {
  Kill();
  Object& hand = finger_->GetObject();
  hand.GetTransform().SetPosition(tap_position_);
  // The value is unused: each cycle lasts one tap of the clip.
  auto& tween = Tweens::Get().To<float>(
      &hand, [] { return 0.0f; }, [](float) {}, 1.0f, FingerUtils::TAP_ANIM_LENGTH);
  tween.From(0);
  tParams(tween);
  tween_ = &tween;
}

}  // namespace engine::tutorials
