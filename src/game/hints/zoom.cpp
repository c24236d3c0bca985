/*
 * Times cycles of a zoom-in or zoom-out clip at a stored position by ZOOM_ANIM_LENGTH, logging a
 * line as cycles complete.
 */
#include "game/hints/zoom.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "game/hints/finger.h"
#include "game/hints/finger_utils.h"

namespace engine::tutorials {

Zoom::Zoom(glm::vec3 position, ZoomType type) : tap_position_(position), type_(type) {}

Zoom::Zoom(const Object& place, ZoomType type) : Zoom(place.GetTransform().Position(), type) {
  SetPlace(place);
}

// Hides the base setter and does not call Follow: no per-update positioning is added, and the
// parent is not watched for sleep unless the step was also built on it.
Zoom& Zoom::SetParent(Object* parent) {
  parent_ = parent;
  return *this;
}

void Zoom::DefineAnimation() {
  if (parent_) finger_->GetObject().SetParent(parent_.Get());
  finger_->SetAnimation(type_ == ZoomType::In ? FingerAnimation::Zoom_In : FingerAnimation::Zoom_Out,
                        FingerAnimation::None, true);
}

void Zoom::CreateTweens() {
  // Every build adds one more line per cycle, as the step always has.
  AddStepComplete([] { Log::Info("Step Complete"); });
  StartCycles(tap_position_, FingerUtils::ZOOM_ANIM_LENGTH);
}

}  // namespace engine::tutorials
