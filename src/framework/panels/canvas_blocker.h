#pragma once
#include "engine/core/event.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"

namespace engine {

// A full-screen blocker that tells scene code, through static events, when it comes on or goes
// off and when it is tapped.
class CanvasBlocker : public Component, public PointerClickHandler {
 public:
  static Event<bool>& OnCanvasLocked();
  static Event<>& OnClick();

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
