#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "game/input/swipe_events.h"

namespace engine {

// Swipes anywhere on the screen, told by following the primary pointer (the mouse or the first
// finger) from press to release; a short press and release tells nothing.
class SwipeComponent : public Component, public SwipeEvents {
 public:
  glm::vec3 FirstPos{0};  // pixels; z 0
  glm::vec3 LastPos{0};
  float DragDistance = 0;  // swipe threshold in pixels, set on the first frame
  bool isClicked = false;  // a press is being followed

  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace engine
