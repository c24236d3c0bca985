/*
 * Turns a press and release into a click, with focus_ carrying the accepted press from one handler
 * to the next.
 */
#include "game/input/clickable_component.h"

#include "engine/core/time.h"

namespace engine {

void ClickableComponent::OnEnable() { enabled_time_ = Time::Now(); }

void ClickableComponent::OnPointerDown(PointerEventData& e) {
  focus_ = false;
  // Also refuses a press while the clock has not advanced since the enable.
  if (Time::Now() - enabled_time_ <= 0) return;
  focus_ = true;
  OnPointerDownEvent(e);
}

void ClickableComponent::OnPointerUp(PointerEventData& e) {
  const bool clicked = focus_;
  focus_ = false;
  if (!clicked) return;
  OnPointerUpEvent(e);
  OnClick.Invoke();
}

void ClickableComponent::OnPointerExit(PointerEventData&) { focus_ = false; }

}  // namespace engine
