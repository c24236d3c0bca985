/*
 * Pointer events only set flags; OnUpdate moves pressedness_ towards the state they imply, and
 * Show turns that value into a tint or a scale. Sliding off a held element releases it visually,
 * and sliding back presses it again.
 */
#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
  return Interactable && IsActiveAndEnabled() && GroupsAllowInteraction(GetObject());
}

Graphic* Selectable::TargetGraphic() const {
  if (Graphic* g = Target.Get()) return g;
  return GetComponent<Graphic>();
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  // Sets inside_ too, so the press counts even if no enter event came first.
  pressed_ = inside_ = true;
}
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }
void Selectable::OnPointerEnter(PointerEventData&) { inside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { inside_ = false; }

void Selectable::OnEnable() {
  // Must come before Settle, which scales from rest_scale_.
  rest_scale_ = GetTransform().LocalScale();
  Settle();
}

void Selectable::OnDisable() {
  pressed_ = inside_ = false;
  pressedness_ = 0;
  // Without this, the next OnEnable would record the shrunken scale as the resting one.
  if (Answer == Transition::kScale) GetTransform().SetLocalScale(rest_scale_);
}

void Selectable::OnUpdate() {
  const float goal = IsPressed() && IsInteractable() ? 1.0f : 0.0f;
  // A linear fade: 0.016 s frames with FadeSeconds 0.08 move 0.2 each. Zero or less jumps at once.
  const float step = FadeSeconds > 0 ? Time::UnscaledDelta() / FadeSeconds : 1.0f;
  pressedness_ =
      goal > pressedness_ ? std::min(goal, pressedness_ + step) : std::max(goal, pressedness_ - step);
  Show();
}

void Selectable::Settle() {
  pressedness_ = IsPressed() && IsInteractable() ? 1.0f : 0.0f;
  Show();
}

void Selectable::Show() {
  Graphic* graphic = TargetGraphic();
  if (Answer == Transition::kColorTint && graphic) {
    graphic->SetTransitionTint(IsInteractable() ? Lerp(NormalColor, PressedColor, pressedness_)
                                                : DisabledColor);
  } else if (graphic) {
    // The other transitions still grey out when disabled.
    graphic->SetTransitionTint(IsInteractable() ? Color::White() : DisabledColor);
  }
  if (Answer == Transition::kScale) {
    const float s = 1 + (PressedScale - 1) * pressedness_;
    const glm::vec3 scale = rest_scale_ * s;
    if (GetTransform().LocalScale() != scale) GetTransform().SetLocalScale(scale);
  }
}

}  // namespace engine::ui
