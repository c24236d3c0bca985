#pragma once
#include "engine/scene/component.h"

namespace engine::ui {

// The root of a screen-space UI tree, drawn over every camera. Root canvases draw in order of
// SortingOrder (ties in scene order); a nested canvas draws in its parent's tree order unless
// it overrides sorting, when it takes its own place among the canvases.
class Canvas : public Component {
 public:
  int SortingOrder = 0;
  bool OverrideSorting = false;  // nested canvases only

  // True when no canvas above this one.
  bool IsRoot() const;

  template <class D>
  static void Describe(D& d) {
    d.Field("SortingOrder", &Canvas::SortingOrder);
    d.Field("OverrideSorting", &Canvas::OverrideSorting);
  }
};

}  // namespace engine::ui
