/*
 * Walks from the object up to the root and stops at the first enabled group that is not
 * interactable; with no such group, interaction is allowed.
 */
#include "engine/ui/canvas_group.h"

#include <vector>

namespace engine::ui {

bool GroupsAllowInteraction(const Object& object) {
  std::vector<CanvasGroup*> groups;
  for (const Object* o = &object; o; o = o->Parent()) {
    groups.clear();
    o->GetComponents(groups);
    for (const CanvasGroup* g : groups)
      if (g->Enabled() && !g->Interactable) return false;
  }
  return true;
}

}  // namespace engine::ui
