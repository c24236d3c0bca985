/*
 * The search starts at the parent, so a canvas does not find itself.
 */
#include "engine/ui/canvas.h"

namespace engine::ui {

bool Canvas::IsRoot() const {
  const Object* parent = GetObject().Parent();
  return !parent || !parent->GetComponentInParent<Canvas>();
}

}  // namespace engine::ui
