#pragma once
#include <string>
#include <typeindex>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_file.h"
#include "game/scene/help_marker_base.h"

namespace engine {

// Places pulsing markers over points of the scene, and broadcasts requests to mark a kind of
// interactive object. The scene places one, with its camera, marker parent and template.
class HelpMarkersManager : public Component {
 public:
  using ShowMarkerHandler = Event<std::type_index>;
  static ShowMarkerHandler& ShowHelpMarker();
  // The scene's manager: the one created last, while it lives.
  static HelpMarkersManager* Instance();

  Ref<Camera> MainCamera;
  Ref<Object> MarkersParent;   // screen-space parent of the markers
  Ref<HelpMarkerBase> Marker;  // the template

  void OnCreate() override;

  // A copy of the template, shown for timeInSec seconds over the world point.
  template <class T>
  T* ActivateMarketAtPos(glm::vec3 globalPos, float timeInSec) {
    return dynamic_cast<T*>(PlaceMarker(globalPos, timeInSec));
  }
  // Logs the kind's full name, then tells the handlers.
  static void InvokeShowHelpMarker(const std::type_info& interactiveObjectType);

  template <class D>
  static void Describe(D& d) {
    d.Field("MainCamera", &HelpMarkersManager::MainCamera);
    d.Field("MarkersParent", &HelpMarkersManager::MarkersParent);
    d.Field("Marker", &HelpMarkersManager::Marker);
  }

 private:
  HelpMarkerBase* PlaceMarker(glm::vec3 globalPos, float timeInSec);
};

}  // namespace engine
