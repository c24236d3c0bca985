#include "framework/ui/canvas_constructor.h"

#include "engine/scene/world.h"

namespace engine {

Object& CanvasConstructor::CreateServiceCanvas(const std::string& name, int /*sorting_order*/) {
  return *Object::Create(name, World::Get().PersistentScene());
}

void CanvasConstructor::KeepAnchoredPosition(const Object& /*prefab*/, Object& /*copy*/) {}

}  // namespace engine
