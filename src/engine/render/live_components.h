#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {

namespace live_components_detail {

// Whether a component of this run-time class is a T, remembered by the class: a walk meets the
// same few dozen classes over and over, and a failed dynamic_cast is dear.
template <class T>
bool IsA(const Component& c) {
  thread_local std::vector<signed char> answers;  // -1 not asked yet
  const size_t index = static_cast<size_t>(c.ClassIndex());
  if (index >= answers.size()) answers.resize(index + 1, -1);
  if (answers[index] < 0) answers[index] = dynamic_cast<const T*>(&c) != nullptr ? 1 : 0;
  return answers[index] == 1;
}

template <class T>
void Walk(const Object& object, std::vector<T*>& out) {
  if (!object.ActiveInHierarchy() || object.IsDestroying()) return;
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    Component* c = object.ComponentAt(i);
    if (!IsA<T>(*c) || !c->IsActiveAndEnabled()) continue;
    out.push_back(dynamic_cast<T*>(c));
  }
  for (size_t i = 0; i < object.ChildCount(); ++i) Walk(*object.Child(i), out);
}
}  // namespace live_components_detail

// Every active and enabled component of a kind (a class or an interface) in the live scenes, in
// scene order and then depth first: a fixed order, so that frames are the same on every run.
template <class T>
std::vector<T*> LiveComponents() {
  std::vector<T*> out;
  World& world = World::Get();
  for (size_t s = 0; s < world.SceneCount(); ++s) {
    const Scene* scene = world.SceneAt(s);
    if (!scene->IsLive()) continue;  // templates and scenes still loading
    for (size_t r = 0; r < scene->RootCount(); ++r) live_components_detail::Walk(*scene->Root(r), out);
  }
  return out;
}

}  // namespace engine
