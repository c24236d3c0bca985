/*
 * Sets the analytics mode, if asked, before requesting the scene by name; an empty safeTarget
 * falls back to the enum value's name.
 */
#include "framework/widgets/go_to_scene_button.h"

#include "framework/analytics/analytics_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/utility/enum_names.h"

namespace engine::widgets {

void GoToSceneButton::Click(PointerEventData&) {
  if (resetGameMode) AnalyticsManager::SetGameMode(0);
  SceneLoaderBase::SwitchToScene(safeTarget.empty() ? std::string(EnumName(target)) : safeTarget, -1);
}

}  // namespace engine::widgets
