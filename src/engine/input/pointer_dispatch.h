#pragma once
#include <vector>

#include "engine/input/pointer_events.h"

namespace engine {

// Sends the primary pointer's down, up, enter, exit, click and drag events to the nearest
// enabled handler under the finger (UI first, then 2D, then 3D colliders), bubbling to the
// nearest ancestor that handles the event. One finger acts at a time; further fingers never
// break its drag. End-drag arrives in the very frame in which the pointer is released.
class PointerDispatch {
 public:
  static PointerDispatch& Get();

  // Raycasters with a higher priority are asked first, and their hits win.
  int AddRaycaster(int priority, PointerRaycaster raycaster);
  void RemoveRaycaster(int id);
  // Everything under a screen point, nearest first.
  std::vector<PointerTarget> RaycastAll(glm::vec2 screen_point) const;

  // Once a frame, after the input state has taken the frame's events.
  void Dispatch();
  void Reset();
};

}  // namespace engine
