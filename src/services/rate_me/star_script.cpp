/*
 * A touched star sends its positive flag and screen x through one shared event. The enabled stars
 * hear it and light or dim themselves by their own x, and RateMeModule takes the flag from the
 * same event.
 */
#include "services/rate_me/star_script.h"

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

namespace engine::rate_me {

SafeEvent<bool, float>& StarScript::OnStarClicked() {
  static SafeEvent<bool, float> event;
  static const bool registered = (AddProcessReset([] { event.Clear(); }), true);
  (void)registered;
  return event;
}

void StarScript::OnCreate() { starImage = Ref<ui::Image>(GetComponent<ui::Image>()); }

void StarScript::OnEnable() {
  SetActive(false);
  OnStarClicked().Add(this, &StarScript::CheckIfActive);
}

void StarScript::OnDisable() { OnStarClicked().Remove(this, &StarScript::CheckIfActive); }

void StarScript::OnPointerDown(PointerEventData&) { OnStarClicked().Invoke(positive, ScreenX()); }

// With stars at 100, 200 and 300, a touch on the second lights the first two and dims the third.
// Equality matters, as it lights the touched star itself.
void StarScript::CheckIfActive(bool, float x) { SetActive(ScreenX() <= x); }

void StarScript::SetActive(bool active) {
  if (ui::Image* image = starImage.Get()) image->Tint.a = active ? 1.0f : kDimAlpha;
}

float StarScript::ScreenX() const {
  if (const auto* rect = GetComponent<ui::RectTransform>()) {
    const ui::UiRect r = rect->ScreenRect();
    return r.Min().x + r.Size().x * 0.5f;
  }
  return GetTransform().Position().x;
}

}  // namespace engine::rate_me
