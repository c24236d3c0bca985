/*
 * Listens for the room's OnTurnOffTv, hints with a pulse and a wiggle, and passes the tap that
 * ends them to Lodge::LampClick.
 */
#include "locations/bear_house/living_room/living_room_lamp.h"

#include "engine/tween/tween_animation.h"
#include "game/scene/highlighter_component.h"
#include "locations/bear_house/living_room/living_room_story.h"

namespace engine {

namespace {
using Lodge = SceneManager_GrumokHouse_FirstFlour_Lodge;
using Lamp = InteractiveObject_Lamp_FirstFlour;
}  // namespace

void Lamp::OnStart() {
  if (Lodge* lodge = Lodge::Instance()) lodge->OnTurnOffTv.Add(this, &Lamp::OnTurnOffTv);
}

void Lamp::OnDestroy() {
  StopAllTasks();
  InteractiveObject::OnDestroy();
}

void Lamp::OnTurnOffTv() {
  isClickable = true;
  StartTask(Hint());
  if (Light)
    if (auto* pulse = Light->GetComponent<HighlighterComponent>()) pulse->StartTween();
}

Task Lamp::Hint() {
  for (;;) {
    // Waiting comes first: OnTurnOffTv starts the pulse at once, and the first wiggle follows ten
    // seconds later.
    co_await Seconds(kHintInterval);
    if (auto* wiggle = GetComponent<TweenAnimation>()) wiggle->Restart();
  }
}

void Lamp::OnPointerDown(PointerEventData&) {
  if (!isClickable) return;
  isClickable = false;
  if (Light) Light->SetActive(false);
  if (auto* wiggle = GetComponent<TweenAnimation>()) wiggle->Pause();
  if (Lodge* lodge = Lodge::Instance()) lodge->LampClick();
  // Ends the Hint loop, which would otherwise restart the paused wiggle at its next interval.
  StopAllTasks();
}

void LampStandIn::OnUpdate() {
  if (Lamp && Lamp->ActiveInHierarchy()) GetObject().SetActive(false);
}

}  // namespace engine
