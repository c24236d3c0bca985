#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/ray_hit.h"

namespace engine {

class Object;
class Component;

// What a pointer handler is told: the finger, where it is, and what it hit.
struct PointerEventData {
  int pointer = 0;
  glm::vec2 position{0};  // pixels from the bottom left
  glm::vec2 delta{0};     // since the last frame
  glm::vec2 press_position{0};
  Ref<Object> press_object;     // the object that got the down
  Ref<Object> drag_object;      // the object that got the begin-drag
  Ref<Object> hit_object;       // what is under the finger now
  RayHit hit;                   // the 3D hit under the finger, when it is a collider
  glm::vec3 world_position{0};  // the hit point in the world
  bool dragging = false;
  int click_count = 0;
  float click_time = 0;  // real seconds of the last click
};

// Handler interfaces. A component implements those it wants; the pointer dispatch sends each
// event to the nearest object under the finger that has an enabled handler, bubbling up to
// its ancestors.
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

// Something under a screen point that can take pointer events, as a raycaster reports it.
struct PointerTarget {
  Object* object = nullptr;
  int priority = 0;  // raycasters' order: UI above 2D above 3D
  float order = 0;   // within a raycaster: smaller is nearer (distance, or minus drawing order)
  RayHit hit;        // for 3D colliders
};

// Finds what lies under a screen point; registered by the UI and by the physics layer.
using PointerRaycaster = std::function<void(glm::vec2 screen_point, std::vector<PointerTarget>& out)>;

}  // namespace engine
