#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {

// The one instance of a component type: the first active one in the loaded scenes, or else a new
// object "Singelton_" + the type's name made to hold it. A second one placed in a scene is left
// alone; Instance keeps the first it found. T names itself in kSingletonTypeName.
template <class T>
class Singleton : public Component {
 public:
  static T& Instance() {
    Ref<T>& instance = Slot();
    if (!instance) instance = Ref<T>(FindLoaded());
    if (!instance) {
      Object* holder = Object::Create(std::string("Singelton_") + T::kSingletonTypeName);
      instance = Ref<T>(holder->AddComponent<T>());
    }
    return *instance;
  }
  static bool Exists() { return static_cast<bool>(Slot()); }

 private:
  // Held by a handle, so a destroyed instance reads as absent and a new run starts from nothing.
  static Ref<T>& Slot() {
    static Ref<T> instance;
    return instance;
  }
  static T* FindLoaded() {
    World& world = World::Get();
    for (size_t s = 0; s < world.SceneCount(); ++s) {
      Scene* scene = world.SceneAt(s);
      if (!scene->IsLive() || scene == world.TemplateScene()) continue;
      for (size_t r = 0; r < scene->RootCount(); ++r)
        if (T* t = scene->Root(r)->GetComponentInChildren<T>()) return t;
    }
    return nullptr;
  }
};

}  // namespace engine
