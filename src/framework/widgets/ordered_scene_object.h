#pragma once
#include "engine/scene/bound_event.h"
#include "engine/scene/component.h"
#include "framework/ui/ordered_view.h"

namespace engine::widgets {

// A scene object in the ordered overlay views: it comes on top when the scene switches it on,
// leaves when the scene switches it off or destroys it, and in between is switched on and off
// by the views above it, telling OnShown and OnHide.
class OrderedSceneObject : public Component, public IOrderedView {
 public:
  int order = 0;            // kept for scene data; the object always comes on top
  bool ignoreNext = false;  // set while the views switch the object, so its hooks stay out
  BoundEvent OnShown;
  BoundEvent OnHide;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnVisibilityChanged(bool visible) override;

  template <class D>
  static void Describe(D& d) {
    d.Field("order", &OrderedSceneObject::order);
    d.Field("OnShown", &OrderedSceneObject::OnShown);
    d.Field("OnHide", &OrderedSceneObject::OnHide);
  }
};

}  // namespace engine::widgets
