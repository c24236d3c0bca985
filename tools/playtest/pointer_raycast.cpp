/*
 * Wraps the pointer dispatch's raycast, looking the dispatch up afresh at every call.
 */
#include "pointer_raycast.h"

#include "engine/input/pointer_dispatch.h"

namespace engine {

TargetFinder::Raycast PointerRaycast() {
  return [](glm::vec2 point) { return PointerDispatch::Get().RaycastAll(point); };
}

}  // namespace engine
