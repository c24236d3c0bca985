#include "locations/bear_house/first_floor_episodes.h"

#include "framework/scenes/buffer_manager.h"

namespace engine {

void SceneManager_GrumokHouse_FirstFlour::OnCreate() {
  int episode = BufferManager::GetVar<int>(BufferManagerVars::LevelGrumokHouse, kDefaultEpisode);
  const std::vector<Ref<Object>>* group = nullptr;
  switch (episode) {
    case 0:
      group = &LivingRoom;
      break;
    case 1:
      group = &Kitchen;
      break;
    case 2:
      group = &Sleep;
      break;
    default:
      return;
  }
  // Each object's components are created as it is switched on, before the next one.
  for (const Ref<Object>& o : *group)
    if (o) o->SetActive(true);
}

}  // namespace engine
