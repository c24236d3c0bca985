/*
 * Compares the toggle's language with the offered ones at creation and with the current one at
 * start.
 */
#include "content/localization/lang_toggle.h"

#include "content/localization/language_choice.h"
#include "engine/scene/object.h"

namespace engine {

void LangToggle::OnCreate() {
  if (!Languages::IsAvailable(lang)) {
    GetObject().SetActive(false);
    return;
  }
  ToggleButton::OnCreate();
}

void LangToggle::OnStart() {
  if (Languages::GetLanguage() == lang) SetToggle(true);
}

void LangToggle::OnValueChanged(bool on) {
  // Changes before OnEnable are ignored, and so is switching off, which names no new language.
  if (initialized_ && on) Languages::SetLanguage(lang);
}

}  // namespace engine
