#include "framework/widgets/ordered_scene_object.h"

#include "framework/ui/ordered_views_manager.h"

namespace engine::widgets {

void OrderedSceneObject::OnEnable() {
  if (!ignoreNext) OrderedViewsManager::AddView(this, OrderedViewsManager::kOnTop);
}

void OrderedSceneObject::OnDisable() {
  if (!ignoreNext) OrderedViewsManager::RemoveView(this);
}

void OrderedSceneObject::OnDestroy() { OrderedViewsManager::RemoveView(this); }

void OrderedSceneObject::OnVisibilityChanged(bool visible) {
  // Only the switch this notification makes is kept from the hooks; the scene's own still count.
  ignoreNext = true;
  GetObject().SetActive(visible);
  ignoreNext = false;
  if (visible)
    OnShown.Invoke();
  else
    OnHide.Invoke();
}

}  // namespace engine::widgets
