#pragma once
#include <glm/vec3.hpp>

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "game/input/swipe_events.h"

namespace engine {

// One press and release on its object, told as a swipe in one of four directions or as a click.
class SwipeClickComponent : public Component,
                            public SwipeEvents,
                            public PointerDownHandler,
                            public PointerUpHandler {
 public:
  Event<> OnClickEvent;   // press and release without a swipe
  glm::vec3 FirstPos{0};  // pixels; z 0
  glm::vec3 LastPos{0};
  float DragDistance = 0;  // swipe threshold in pixels, set on the first frame

  void OnStart() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
};

}  // namespace engine
