#pragma once
#include <cstdint>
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

struct Hold {
  int depth = 0;
  uint64_t generation = 0;  // of the present hold; 0 when none
  uint64_t made = 0;
};
inline Hold& TheHold() {
  static Hold hold;
  return hold;
}
}  // namespace live_components_detail

// While one lives, the live scenes are taken to stand still: each kind of component is gathered
// once and the same list given again. For a tool that asks about many points of the screen at one
// moment; nothing may change the scenes meanwhile.
class HoldLiveComponents {
 public:
  HoldLiveComponents() {
    live_components_detail::Hold& hold = live_components_detail::TheHold();
    if (hold.depth++ == 0) hold.generation = ++hold.made;
  }
  ~HoldLiveComponents() {
    live_components_detail::Hold& hold = live_components_detail::TheHold();
    if (--hold.depth == 0) hold.generation = 0;
  }
  HoldLiveComponents(const HoldLiveComponents&) = delete;
  HoldLiveComponents& operator=(const HoldLiveComponents&) = delete;
};

// Every active and enabled component of a kind (a class or an interface) in the live scenes, in
// scene order and then depth first: a fixed order, so that frames are the same on every run.
template <class T>
std::vector<T*> LiveComponents() {
  const uint64_t held = live_components_detail::TheHold().generation;
  thread_local uint64_t kept_for = 0;
  thread_local std::vector<T*> kept;
  if (held != 0 && kept_for == held) return kept;
  std::vector<T*> out;
  World& world = World::Get();
  for (size_t s = 0; s < world.SceneCount(); ++s) {
    const Scene* scene = world.SceneAt(s);
    if (!scene->IsLive()) continue;  // templates and scenes still loading
    for (size_t r = 0; r < scene->RootCount(); ++r) live_components_detail::Walk(*scene->Root(r), out);
  }
  if (held != 0) kept = out, kept_for = held;
  return out;
}

}  // namespace engine
