/*
 * Presses the finger down and keeps it there for duration_ seconds a cycle, going from the
 * Tap_Down clip to its idle one.
 */
#include "game/hints/tap_n_hold.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "game/hints/finger.h"
#include "game/hints/finger_utils.h"

namespace engine::tutorials {

// Zero is kept as it is; only a negative duration is replaced.
TapNHold::TapNHold(glm::vec3 position, float duration)
    : tap_position_(position), duration_(duration < 0 ? FingerUtils::INFINITY_LENGTH : duration) {
  Log::Info(fmt::format("{}", duration_));
  // Restarts the press after each cycle, since the clip would otherwise stay in its idle part.
  AddStepComplete([this] {
    if (finger_) finger_->SetAnimation(FingerAnimation::Tap_Down, FingerAnimation::Tap_Down_Idle, true);
  });
}

TapNHold::TapNHold(const Object& place, float duration)
    : TapNHold(place.GetTransform().Position(), duration) {
  SetPlace(place);
}

// Hides the base setter, which takes no loop kind and sets Restart.
TapNHold& TapNHold::SetLoops(int cycles, LoopKind type) {
  loops_ = cycles;
  loop_type_ = type;
  return *this;
}

void TapNHold::DefineAnimation() {
  if (parent_) finger_->GetObject().SetParent(parent_.Get());
  finger_->SetAnimation(FingerAnimation::Tap_Down, FingerAnimation::Tap_Down_Idle, true);
}

void TapNHold::CreateTweens() { StartCycles(tap_position_, duration_); }

}  // namespace engine::tutorials
