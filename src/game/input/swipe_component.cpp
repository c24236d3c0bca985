#include "game/input/swipe_component.h"

#include "engine/application.h"
#include "engine/input/input.h"

namespace engine {

void SwipeComponent::OnStart() { DragDistance = SwipeThreshold(Application::ScreenHeight()); }

void SwipeComponent::OnUpdate() {
  // A finger is the primary pointer too, so one gesture is followed on one path only.
  const Input::Pointer* pointer = Input::Get().Primary();
  if (!pointer) return;
  if (pointer->pressed && !isClicked) {
    isClicked = true;
    FirstPos = LastPos = glm::vec3(pointer->position, 0);
  }
  if (pointer->released && isClicked) {
    isClicked = false;
    LastPos = glm::vec3(pointer->position, 0);
    Raise(ClassifySwipe(glm::vec2(FirstPos), glm::vec2(LastPos), DragDistance));
  }
}

}  // namespace engine
