/*
 * Passes two clip events on to the dog's state machine as triggers; without a Dog or an Animator
 * on it, nothing happens.
 */
#include "locations/girl_house/dog_yard/crank_paw.h"

#include "engine/animation/animator.h"

namespace engine {

void DogYard_CrankPaw::OnPawOnCrankAnimEvent() { Trigger("Crank"); }
void DogYard_CrankPaw::OnPawOffCrankAnimEvent() { Trigger("CrankDone"); }

void DogYard_CrankPaw::Trigger(const char* name) {
  if (!Dog) return;
  if (Animator* animator = Dog->GetComponent<Animator>()) animator->SetTrigger(name);
}

}  // namespace engine
