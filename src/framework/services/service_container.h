#pragma once
#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace engine {

// The one object that survives every scene change and carries the service agents; its child
// "ServiceCanvas" holds the agents that show something. Both are made on first need, and made
// anew when something has destroyed them.
class ServiceContainer {
 public:
  static constexpr const char* kName = "ServiceContainer";
  static constexpr const char* kCanvasName = "ServiceCanvas";
  static constexpr int kCanvasSortingOrder = 32766;  // one below the largest sorting order

  static Object& GameObject();
  template <class T>
  static T* AddComponent() {
    return GameObject().AddComponent<T>();
  }
  // A copy of a template as a child of the container.
  static Object* Instantiate(const Object& prefab);
  // A copy of a template under the canvas, at the template's anchored position; add_beginning
  // puts it beneath the other agents that show something.
  static Object* InstantiateUI(const Object& prefab, bool add_beginning = false);
  // The canvas object, made when missing.
  static Object& Canvas();

  static void CheckContainer();
  static void CheckCanvas();
};

}  // namespace engine
