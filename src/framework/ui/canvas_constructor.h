#pragma once
#include <string>

#include "engine/scene/object.h"

namespace engine {

// Builds UI objects from code, without templates: the service canvas and windows assembled
// in a few calls.
class CanvasConstructor {
 public:
  // A screen-space overlay canvas at the given sorting order, a root of the persistent scene.
  static Object& CreateServiceCanvas(const std::string& name, int sorting_order);
  // Gives a copy the anchored position of its template.
  static void KeepAnchoredPosition(const Object& prefab, Object& copy);
};

}  // namespace engine
