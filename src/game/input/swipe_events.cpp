/*
 * Raises the one event that matches a direction and returns whether there was one, so a caller can
 * treat false as no swipe.
 */
#include "game/input/swipe_events.h"

namespace engine {

bool SwipeEvents::Raise(SwipeDirection direction) {
  switch (direction) {
    case SwipeDirection::Right:
      OnRightSwipeEvent();
      return true;
    case SwipeDirection::Left:
      OnLeftSwipeEvent();
      return true;
    case SwipeDirection::Up:
      OnUpSwipeEvent();
      return true;
    case SwipeDirection::Down:
      OnDownSwipeEvent();
      return true;
    case SwipeDirection::None:
      return false;
  }
  return false;
}

}  // namespace engine
