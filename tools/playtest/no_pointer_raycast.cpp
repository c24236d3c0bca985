/*
 * Gives an empty raycast, without using the pointer dispatch at all.
 */
#include "pointer_raycast.h"

namespace engine {

TargetFinder::Raycast PointerRaycast() { return {}; }

}  // namespace engine
