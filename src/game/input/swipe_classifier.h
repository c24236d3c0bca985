#pragma once
#include <glm/vec2.hpp>

namespace engine {

// The rule shared by the swipe components: a movement is a swipe once it passes 15 % of the
// screen's height, horizontal when it is wider than high, vertical otherwise (ties included).
enum class SwipeDirection { None, Right, Left, Up, Down };

// Whole pixels, truncated.
float SwipeThreshold(int screen_height);
SwipeDirection ClassifySwipe(glm::vec2 first, glm::vec2 last, float threshold);

}  // namespace engine
