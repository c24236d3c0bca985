/*
 * Copies the marker template, starts the copy and puts it at the screen position of a world point.
 * Separately, it passes requests for a kind of object to the handlers of one event shared by the
 * whole process.
 */
#include "game/scene/help_markers_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/core/type_name.h"

namespace engine {
namespace {

struct MarkersState {
  HelpMarkersManager::ShowMarkerHandler show;
};

MarkersState& State() {
  static MarkersState state;
  // Registered once, on the first use; the process reset drops the handlers.
  static const bool registered = (AddProcessReset([] { State().show.Clear(); }), true);
  (void)registered;
  return state;
}

}  // namespace

HelpMarkersManager::ShowMarkerHandler& HelpMarkersManager::ShowHelpMarker() { return State().show; }

void HelpMarkersManager::InvokeShowHelpMarker(const std::type_info& interactiveObjectType) {
  Log::Info(fmt::format("String:{}", FullTypeName(interactiveObjectType)));
  if (!State().show.Empty()) State().show(std::type_index(interactiveObjectType));
}

// Needs Marker and MainCamera to be set by the scene.
HelpMarkerBase* HelpMarkersManager::PlaceMarker(glm::vec3 globalPos, float timeInSec) {
  Object* copy = Instantiate(Marker->GetObject());
  auto* marker = copy ? copy->GetComponent<HelpMarkerBase>() : nullptr;
  if (!marker) return nullptr;  // a template of a kind the scene registry does not know
  marker->Activate(timeInSec);
  copy->SetParent(MarkersParent.Get(), false);
  // Positioned after the change of parent, so that the parent cannot shift the final place.
  copy->GetTransform().SetPosition(MainCamera->WorldToScreenPoint(globalPos));
  return marker;
}

}  // namespace engine
