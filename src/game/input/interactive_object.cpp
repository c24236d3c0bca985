/*
 * Ties the cast subscription to the object's life: added on creation, removed on destruction.
 */
#include "game/input/interactive_object.h"

namespace engine {

void InteractiveObject::Init() { RaycastSystem::onCast().Add(this, &InteractiveObject::RaycastSystemOnCast); }

void InteractiveObject::Deinit() {
  RaycastSystem::onCast().Remove(this, &InteractiveObject::RaycastSystemOnCast);
}

}  // namespace engine
