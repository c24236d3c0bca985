#pragma once
#include <glm/vec2.hpp>
#include <initializer_list>

namespace engine {

namespace ui {
class RectTransform;
}

// Small operations on UI rectangles.
class RectTransformUtils {
 public:
  // Moves the pivot to the middle and the anchored position with it, so that the rectangle stays
  // where it was on screen.
  static void CenterPivot(ui::RectTransform& rect);
  // The componentwise product; (1, 1) for none.
  static glm::vec2 MultiplyV2(std::initializer_list<glm::vec2> vectors);
};

}  // namespace engine
