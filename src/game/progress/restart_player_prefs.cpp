/*
 * Wipes the stored settings first and reloads the progress second, so the reload cannot pick up
 * the old values.
 */
#include "game/progress/restart_player_prefs.h"

#include "engine/application.h"
#include "game/progress/game_settings_custom.h"
#include "platform/platform.h"
#include "platform/settings_store.h"

namespace engine {

void RestartPlayerPrefs::RestartPrefs() {
  Application::GetPlatform().GetSettings().DeleteAll();
  GameSettingsCustom::UpdateSettings();
}

}  // namespace engine
