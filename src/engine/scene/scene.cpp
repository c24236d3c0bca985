/*
 * Holds the scene code that needs Object complete: freeing the roots and matching their names.
 */
#include "engine/scene/scene.h"

#include "engine/scene/object.h"

namespace engine {

Scene::~Scene() = default;

Object* Scene::FindRoot(std::string_view name) const {
  for (auto& r : roots_)
    if (r->Name() == name) return r.get();
  return nullptr;
}

}  // namespace engine
