#include "content/localization/lang_toggle.h"

#include "content/localization/language_choice.h"
#include "engine/scene/object.h"
#include "engine/ui/toggle.h"

namespace engine {

void LangToggle::OnCreate() {
  if (!Languages::IsAvailable(lang)) {
    GetObject().SetActive(false);
    return;
  }
  if (auto* toggle = GetComponent<ui::Toggle>()) toggle->value_changed.Add(this, &LangToggle::OnValueChanged);
}

void LangToggle::OnStart() {
  if (Languages::GetLanguage() != lang) return;
  if (auto* toggle = GetComponent<ui::Toggle>()) toggle->SetIsOn(true);
}

void LangToggle::OnValueChanged(bool on) {
  if (initialized_ && on) Languages::SetLanguage(lang);
}

}  // namespace engine
