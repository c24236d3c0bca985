/*
 * Keeps its object across scene changes and quits the application when the back key goes down.
 */
#include "game/core/global_game_manager.h"

#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace engine {

void GlobalGameManager::OnStart() { World::Get().KeepAcrossScenes(GetObject()); }

void GlobalGameManager::OnUpdate() {
  if (Input::Get().KeyDown(platform::Key::Back)) Application::Quit();
}

}  // namespace engine
