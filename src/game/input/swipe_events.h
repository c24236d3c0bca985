#pragma once
#include "engine/core/event.h"
#include "game/input/swipe_classifier.h"

namespace engine {

// The four swipe events of a swipe component, raised by direction.
struct SwipeEvents {
  Event<> OnRightSwipeEvent;
  Event<> OnLeftSwipeEvent;
  Event<> OnUpSwipeEvent;
  Event<> OnDownSwipeEvent;

  // False when the direction is None.
  bool Raise(SwipeDirection direction);
};

}  // namespace engine
