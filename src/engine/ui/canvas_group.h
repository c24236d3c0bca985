#pragma once
#include "engine/scene/component.h"

namespace engine::ui {

// Fades, locks or hides from the pointer a whole subtree: alpha multiplies down the tree,
// and a group that is not interactable or does not block raycasts says so for everything below.
class CanvasGroup : public Component {
 public:
  float Alpha = 1;
  bool Interactable = true;
  bool BlocksRaycasts = true;

  template <class D>
  static void Describe(D& d) {
    d.Field("Alpha", &CanvasGroup::Alpha);
    d.Field("Interactable", &CanvasGroup::Interactable);
    d.Field("BlocksRaycasts", &CanvasGroup::BlocksRaycasts);
  }
};

// False when an enabled group on the object or above it is not interactable.
bool GroupsAllowInteraction(const Object& object);

}  // namespace engine::ui
