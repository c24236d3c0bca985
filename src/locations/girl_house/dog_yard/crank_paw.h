#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

// The dog's paw on the well's crank: the well's winding clip says when the bucket has reached the
// water and when it is up again, and in between the dog rears at the well with a paw on the
// crank's knob ("Crank" on his state machine, "CrankDone" to come down).
class DogYard_CrankPaw : public Component {
 public:
  Ref<Object> Dog;  // the dog's object, with his Animator

  void OnPawOnCrankAnimEvent();
  void OnPawOffCrankAnimEvent();

  template <class D>
  static void Describe(D& d) {
    d.Field("Dog", &DogYard_CrankPaw::Dog);
    d.Method("OnPawOnCrankAnimEvent", &DogYard_CrankPaw::OnPawOnCrankAnimEvent);
    d.Method("OnPawOffCrankAnimEvent", &DogYard_CrankPaw::OnPawOffCrankAnimEvent);
  }

 private:
  void Trigger(const char* name);
};

}  // namespace engine
