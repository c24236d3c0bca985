/*
 * Turns button clicks into PauseManager calls: one sets a fixed state, the other toggles.
 */
#include "framework/widgets/pause_buttons.h"

#include "framework/pause/pause_manager.h"

namespace engine::widgets {

void PauseButton::OnButtonClick() { PauseManager::SetPause(pause); }

void PauseToggleButton::OnButtonClick() { PauseManager::TogglePause(); }

}  // namespace engine::widgets
