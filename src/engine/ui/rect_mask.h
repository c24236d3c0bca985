#pragma once
#include "engine/scene/component.h"

namespace engine::ui {

// Clips the drawing and the pointer hits of its children to its own rectangle.
class RectMask : public Component {
 public:
  template <class D>
  static void Describe(D&) {}
};

}  // namespace engine::ui
