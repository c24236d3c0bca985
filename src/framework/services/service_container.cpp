#include "framework/services/service_container.h"

#include "engine/scene/scene_file.h"
#include "engine/scene/world.h"
#include "framework/ui/canvas_constructor.h"

namespace engine {
namespace {

struct ContainerState {
  Ref<Object> container;
  Ref<Object> canvas;
};

ContainerState& State() {
  static ContainerState state;
  return state;
}

}  // namespace

void ServiceContainer::CheckContainer() {
  ContainerState& s = State();
  if (s.container) return;
  World& world = World::Get();
  s.container = Object::Create(kName, world.PersistentScene());
  // The engine's pointer dispatch serves every scene by itself: the container needs no object
  // for it.
}

void ServiceContainer::CheckCanvas() {
  CheckContainer();
  ContainerState& s = State();
  if (s.canvas) return;
  Object& canvas = CanvasConstructor::CreateServiceCanvas(kCanvasName, kCanvasSortingOrder);
  canvas.SetParent(s.container.Get(), false);
  s.canvas = &canvas;
}

Object& ServiceContainer::GameObject() {
  CheckContainer();
  return *State().container;
}

Object& ServiceContainer::Canvas() {
  CheckCanvas();
  return *State().canvas;
}

Object* ServiceContainer::Instantiate(const Object& prefab) {
  return engine::Instantiate(prefab, &GameObject(), false);
}

Object* ServiceContainer::InstantiateUI(const Object& prefab, bool add_beginning) {
  Object* copy = engine::Instantiate(prefab, &Canvas(), false);
  if (!copy) return nullptr;
  CanvasConstructor::KeepAnchoredPosition(prefab, *copy);
  if (add_beginning) copy->SetAsFirstSibling();
  return copy;
}

}  // namespace engine
