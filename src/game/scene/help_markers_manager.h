#pragma once
#include <string>
#include <typeindex>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_file.h"
#include "game/core/singleton.h"
#include "game/scene/help_marker_base.h"

namespace engine {

// Places pulsing markers over points of the scene, and broadcasts requests to mark a kind of
// interactive object. The scene places one, with its camera, marker parent and template.
class HelpMarkersManager : public Singleton<HelpMarkersManager> {
 public:
  static constexpr const char* kSingletonTypeName = "HelpMarkersManager";
  using ShowMarkerHandler = Event<std::type_index>;
  static ShowMarkerHandler& ShowHelpMarker();

  Ref<Camera> MainCamera;
  Ref<Object> MarkersParent;   // screen-space parent of the markers
  Ref<HelpMarkerBase> Marker;  // the template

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
