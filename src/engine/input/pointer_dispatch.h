#pragma once
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"

namespace engine {

class Object;

// Raycaster priorities: the UI lies above flat colliders, which lie above the 3D world.
constexpr int kUiRaycasterPriority = 200;
constexpr int kRaycaster2DPriority = 100;
constexpr int kRaycaster3DPriority = 0;

// Sends the primary pointer's down, up, enter, exit, click and drag events to the nearest
// enabled handler under the finger (UI first, then 2D, then 3D colliders), bubbling to the
// nearest ancestor that handles the event. One finger acts at a time; further fingers never
// break its drag. End-drag arrives in the very frame in which the pointer is released.
//
// Only the nearest thing under the finger is a target: what lies behind it gets nothing. Up goes
// where the down went; a click needs the finger to stay on the pressed handler and not drag;
// begin-drag starts once the finger is kDragThreshold pixels (at a 720-pixel-high screen) from
// its press point, on the nearest drag handler at the press point. When the finger lifts, the
// object under it gets its exit after the up, click and end-drag.
class PointerDispatch {
 public:
  static constexpr float kDragThreshold = 10;        // pixels at kReferenceHeight
  static constexpr float kReferenceHeight = 720;     // pixels
  static constexpr double kMultiClickSeconds = 0.4;  // real seconds between clicks that count on

  static PointerDispatch& Get();

  // Raycasters with a higher priority are asked first, and their hits win.
  int AddRaycaster(int priority, PointerRaycaster raycaster);
  void RemoveRaycaster(int id);
  // Everything under a screen point, nearest first.
  std::vector<PointerTarget> RaycastAll(glm::vec2 screen_point) const;
  // Something drawn over the whole scene (the developers' overlay) may hold the pointer: where
  // `covered` says so, the scene sees the finger over nothing, so it gets no enter, press or
  // click there; a drag begun in the scene goes on. Empty covers nothing.
  void SetCover(std::function<bool(glm::vec2 screen_point)> covered) { covered_ = std::move(covered); }

  // Once a frame, after the input state has taken the frame's events.
  void Dispatch();
  // Forgets the pointer and every raycaster.
  void Reset();

 private:
  struct Raycaster {
    int id;
    int priority;
    PointerRaycaster cast;
  };

  void Hover(Object* under);
  void Press(Object* under);
  void Move();
  void Release(const Ref<Object>& under);
  void Lift();

  std::vector<Raycaster> raycasters_;
  std::function<bool(glm::vec2)> covered_;
  int next_id_ = 1;

  int pointer_ = -1;  // the finger being followed, -1 when none
  PointerEventData data_;
  Ref<Object> hovered_;       // the nearest object under the finger
  Ref<Object> pressed_;       // the nearest object under the finger when it went down
  Ref<Object> click_target_;  // the click handler at the press point
  Ref<Object> drag_target_;   // the drag handler at the press point
  bool pressing_ = false;
  bool click_allowed_ = false;
  Ref<Object> last_click_;
};

}  // namespace engine
