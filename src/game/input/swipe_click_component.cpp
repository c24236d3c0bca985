/*
 * Keeps the press position and compares it with the release position: a movement past the
 * threshold raises its swipe event, anything shorter raises the click.
 */
#include "game/input/swipe_click_component.h"

#include "engine/application.h"

namespace engine {

void SwipeClickComponent::OnStart() { DragDistance = SwipeThreshold(Application::ScreenHeight()); }

void SwipeClickComponent::OnPointerDown(PointerEventData& e) {
  FirstPos = LastPos = glm::vec3(e.position, 0);
}

void SwipeClickComponent::OnPointerUp(PointerEventData& e) {
  LastPos = glm::vec3(e.position, 0);
  if (!Raise(ClassifySwipe(glm::vec2(FirstPos), glm::vec2(LastPos), DragDistance))) OnClickEvent();
}

}  // namespace engine
