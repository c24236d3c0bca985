#pragma once
#include "framework/panels/dialogue_panel.h"

namespace engine {

// An empty marker that scene-facing classes carry; it holds no data and does nothing.
struct LinkerWarning {};

// The settings panel: a dialogue panel whose visibility event goes by its own name.
class SettingsPanel : public DialoguePanel {
 public:
  Event<bool>& OnSettingsShown() { return OnVisibleChanged; }

 private:
  [[maybe_unused]] LinkerWarning lw_;
};

}  // namespace engine
