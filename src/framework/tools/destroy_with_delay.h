#pragma once
#include "engine/scene/component.h"

namespace engine {

// Destroys its object `seconds` of game time after it is asked to, whether or not the object
// is active then. Nothing starts it by itself: scenes bind "OnStart".
class DestroyWithDelay : public Component {
 public:
  float seconds = 3;

  // Bound in scene data as "OnStart" (the name the engine's own start hook also has).
  void StartCountdown();

  template <class D>
  static void Describe(D& d) {
    d.Field("seconds", &DestroyWithDelay::seconds);
    d.Method("OnStart", &DestroyWithDelay::StartCountdown);
  }
};

}  // namespace engine
