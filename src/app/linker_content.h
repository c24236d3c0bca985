#pragma once
#include "content/localization/language_text_key.h"
#include "content/localization/sliding_panel.h"
#include "framework/panels/settings_panel.h"

namespace engine::Linker {

// The content layer's components as scenes place them; like the framework's own, each adds
// nothing to its base.
class LanguageTextKey final : public engine::LanguageTextKey {
  [[maybe_unused]] LinkerWarning lm_;
};
class SlidingPanel final : public engine::SlidingPanel {
  [[maybe_unused]] LinkerWarning lm_;
};

}  // namespace engine::Linker
