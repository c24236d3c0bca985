#include "game/menu/play_button.h"

#include "framework/scenes/scene_loader.h"
#include "game/progress/game_settings_custom.h"

namespace engine {

void PlayButton::Click(PointerEventData& /*e*/) {
  StopAllTasks();
  GameSettingsCustom::SetSkill(skill);
  SceneLoader::SwitchToScene(target, -1);
}

}  // namespace engine
