#pragma once
#include "framework/layout/alignment.h"
#include "framework/layout/smart_aspect_ratio.h"
#include "framework/panels/canvas_blocker.h"
#include "framework/panels/dialogue_panel.h"
#include "framework/panels/pause_panel.h"
#include "framework/panels/quit_menu.h"
#include "framework/panels/service_message.h"
#include "framework/panels/settings_panel.h"
#include "framework/panels/warning_panel.h"
#include "framework/settings/editor_qiv_settings_data.h"
#include "framework/settings/qiv_settings_data.h"
#include "framework/widgets/pointer_click_base.h"

namespace engine::Linker {

// The framework's components as scenes and templates place them. Each adds nothing: every
// default and every behaviour is its base's. For the abstract agents (the warning panel and the
// service message) they are the only concrete classes.
class Alignment final : public engine::Alignment {
  [[maybe_unused]] LinkerWarning lm_;
};
class CanvasBlocker final : public engine::CanvasBlocker {
  [[maybe_unused]] LinkerWarning lm_;
};
class DialoguePanel final : public engine::DialoguePanel {
  [[maybe_unused]] LinkerWarning lm_;
};
class PausePanel final : public engine::PausePanel {
  [[maybe_unused]] LinkerWarning lm_;
};
class PointerClickHandler final : public widgets::PointerClickHandler {
  [[maybe_unused]] LinkerWarning lm_;
};
class QuitMenu final : public engine::QuitMenu {
  [[maybe_unused]] LinkerWarning lm_;
};
class ServiceMessage final : public engine::ServiceMessage {};
// A settings panel as scenes place it: a plain dialogue panel under the settings name.
class SettingsPanel final : public engine::DialoguePanel {
  [[maybe_unused]] LinkerWarning lm_;
};
class SmartAspectRatio final : public engine::SmartAspectRatio {};
class WarningPanel final : public engine::WarningPanel {};
// The project settings record as its resource names it, and its editor companion.
struct ProjectSettingsContainer final : QIVSettingsData {};
struct EditorQIVSettingsData final : engine::EditorQIVSettingsData {};

}  // namespace engine::Linker
