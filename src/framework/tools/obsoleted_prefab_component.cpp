/*
 * Logs an error that names its object and the active scene, leaving the scene name empty when none
 * is active, then deactivates the object.
 */
#include "framework/tools/obsoleted_prefab_component.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {

void ObsoletedPrefabComponent::OnStart() {
  const Scene* active = World::Get().ActiveScene();
  Log::Error(fmt::format("Game object {} on scene {} are obsoleted: {}", GetObject().Name(),
                         active ? active->Name() : std::string(), comment));
  GetObject().SetActive(false);
}

}  // namespace engine
