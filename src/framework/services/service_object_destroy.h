#pragma once
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

// Destroys an object after a delay in seconds of game time (0: at the end of this frame). The
// service container refuses: it says so in the error log and stays.
void DestroyServiceObject(Object& object, float delay = 0);
void DestroyServiceObject(Component& component, float delay = 0);

}  // namespace engine
