/*
 * Relays presses of its button to the shared rate event, which RateMeModule turns into a rating.
 * Unless ignoreStars is set, enabling it locks the button and stops the animator until a star
 * event arrives.
 */
#include "services/rate_me/rate_button_script.h"

#include "engine/engine.h"
#include "services/rate_me/rate_me_module.h"
#include "services/rate_me/star_script.h"

namespace engine::rate_me {

SafeEvent<>& RateButtonScript::OnRateClicked() {
  static SafeEvent<> event;
  static const bool registered = (AddProcessReset([] { event.Clear(); }), true);
  (void)registered;
  return event;
}

void RateButtonScript::OnCreate() {
  btn = Ref<ui::Button>(GetComponent<ui::Button>());
  if (ui::Button* button = btn.Get()) button->clicked.Add(this, &RateButtonScript::Click);
}

void RateButtonScript::OnEnable() {
  if (ignoreStars) return;
  if (ui::Button* button = btn.Get()) button->Interactable = false;
  StarScript::OnStarClicked().Add(this, &RateButtonScript::OnStarClicked);
  if (Animator* a = animator.Get()) a->SetEnabled(false);
}

void RateButtonScript::OnDisable() {
  // Mirrors OnEnable, which subscribes only when the stars matter.
  if (!ignoreStars) StarScript::OnStarClicked().Remove(this, &RateButtonScript::OnStarClicked);
}

void RateButtonScript::OnStarClicked(bool, float) {
  if (ui::Button* button = btn.Get()) button->Interactable = true;
  if (Animator* a = animator.Get()) a->SetEnabled(true);
}

void RateButtonScript::Click() {
  // Set before the event goes out, because RateMeModule::OnRateClicked reads this flag to choose
  // between a positive and a negative rating.
  if (ignoreStars) RateMeModule::SetPositive(true);
  const ui::Button* button = btn.Get();
  if (button && button->IsInteractable()) OnRateClicked().Invoke();
}

}  // namespace engine::rate_me
