/*
 * Both components write a translated text into the ui::Text on their own object, at once on
 * enabling and again after each language load until they are disabled.
 */
#include "content/localization/language_text_key.h"

#include "content/localization/localization_manager.h"
#include "engine/ui/text.h"

namespace engine {

void LanguageTextKey::OnEnable() {
  // None is only a filler, since Refresh ignores its argument.
  Refresh(Languages::Language::None);
  LocalizationManager::OnLanguageLoaded().Add(this, &LanguageTextKey::Refresh);
}

void LanguageTextKey::OnDisable() {
  LocalizationManager::OnLanguageLoaded().Remove(this, &LanguageTextKey::Refresh);
}

void LanguageTextKey::Refresh(Languages::Language) {
  auto* label = GetComponent<ui::Text>();
  if (!label) return;
  // Must come before the label is overwritten, or a translation would be kept as the fallback
  // text.
  if (defaultValue.empty()) defaultValue = label->Value;
  label->Value = LocalizationManager::GetString(text_key, defaultValue);
}

void LanguageText::OnEnable() {
  Refresh(Languages::Language::None);
  LocalizationManager::OnLanguageLoaded().Add(this, &LanguageText::Refresh);
}

void LanguageText::OnDisable() {
  LocalizationManager::OnLanguageLoaded().Remove(this, &LanguageText::Refresh);
}

void LanguageText::Refresh(Languages::Language) {
  if (auto* label = GetComponent<ui::Text>()) label->Value = LocalizationManager::GetString(EnumName(alias));
}

}  // namespace engine
