#pragma once
#include "target_finder.h"

namespace engine {

// The pointer dispatch's raycast, or an empty one while the engine has no dispatch to ask.
TargetFinder::Raycast PointerRaycast();

}  // namespace engine
