#pragma once
#include "engine/scene/component.h"

namespace engine {

// The base of the story characters; each brings its own hooks.
class GameCharacter : public Component {};

}  // namespace engine
