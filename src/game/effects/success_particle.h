#pragma once
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace engine {

// Shows its object's particle effect for a while, then hides the object again.
class SuccessParticle : public Component {
 public:
  float _activeTime = 1;  // seconds of game time

  // Shows the object, starts its effect afresh and hides it `active_time` seconds later; each call
  // starts one more timer, and the first to end hides it.
  void Activate(float active_time);
  // The effect's own length in seconds; 0 without one.
  float GetActiveTime() const;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("activeTime", &SuccessParticle::_activeTime);
    d.Method("Activate", &SuccessParticle::Activate);
  }

 private:
  Task HideAfter(float seconds);
};

}  // namespace engine
