/*
 * Sorts a movement between two points into one of four directions or none.
 */
#include "game/input/swipe_classifier.h"

#include <cmath>

namespace engine {

namespace {
constexpr int kSwipePercentOfHeight = 15;
constexpr int kPercent = 100;
}  // namespace

float SwipeThreshold(int screen_height) {
  // Integer arithmetic, multiplied before dividing: 1085 gives 16275 / 100 = 162.
  return static_cast<float>(screen_height * kSwipePercentOfHeight / kPercent);
}

SwipeDirection ClassifySwipe(glm::vec2 first, glm::vec2 last, float threshold) {
  const float dx = last.x - first.x;
  const float dy = last.y - first.y;
  if (std::abs(dx) <= threshold && std::abs(dy) <= threshold) return SwipeDirection::None;
  if (std::abs(dx) > std::abs(dy)) {
    if (last.x > first.x) return SwipeDirection::Right;
    if (last.x < first.x) return SwipeDirection::Left;
    return SwipeDirection::None;
  }
  // A tie lands here: from (0, 0) to (200, 200) with threshold 162 is Up.
  if (last.y > first.y) return SwipeDirection::Up;
  if (last.y < first.y) return SwipeDirection::Down;
  return SwipeDirection::None;
}

}  // namespace engine
