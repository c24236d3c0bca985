/*
 * Keeps localized clips in two tables and completes a language switch for the stores built on it.
 * Lookups and additions lower the name in the same way, so they meet on one key. SetReadyLanguage
 * links the sound side to LocalizationManager's texts, then saves the choice if asked and raises
 * the event.
 */
#include "content/localization/localization_storage.h"

#include <cctype>
#include <stdexcept>

#include <fmt/format.h>

#include "content/localization/language_choice.h"
#include "content/localization/localization_manager.h"
#include "engine/engine.h"
#include "engine/sound/audio_clips.h"
#include "framework/core/catched_exception.h"

namespace engine {

SafeEvent<Languages::Language>& LocalizationStorage::OnLanguageLoaded() {
  static SafeEvent<Languages::Language> event;
  static const bool registered = (AddProcessReset([] { event.Clear(); }), true);
  (void)registered;
  return event;
}

Languages::Language LocalizationStorage::GetLoadedLang() const {
  return loaded_lang_ != Languages::Language::None ? loaded_lang_ : Languages::DetectLanguage(false);
}

std::string LocalizationStorage::Lower(std::string_view name) {
  std::string out(name);
  // tolower takes values in unsigned char range; passing another negative char would be undefined
  // behaviour.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool LocalizationStorage::Find(SoundTable& table, std::string_view name, std::optional<AudioClip>& result) {
  auto it = table.find(Lower(name));
  if (it == table.end()) return false;
  // A clip added by code lives here; one named by path in the clip cache, which lets it go once
  // nothing plays it.
  result = it->second.path.empty() ? it->second.clip : AudioClips::Get().Load(it->second.path);
  // False also for a known name whose clip did not load, so GetSound goes on from the language
  // table to the other one.
  return result.has_value();
}

bool LocalizationStorage::TryGetSoundLang(std::string_view name, std::optional<AudioClip>& result) {
  result.reset();
  return Find(language_sounds_, name, result);
}

bool LocalizationStorage::TryGetSoundNonLang(std::string_view name, std::optional<AudioClip>& result) {
  result.reset();
  // True with an empty result ends GetSound's search without its not-found error line.
  if (nonlanguage_sounds_.empty()) return true;
  return Find(nonlanguage_sounds_, name, result);
}

void LocalizationStorage::AddSound(Sound sound, SoundTable& table) {
  std::string key = Lower(sound.name);
  if (table.contains(key)) {
    // The exception is built only to be logged; it is not thrown to the caller.
    Utils::LogException(std::runtime_error(fmt::format("a clip named {} is already there", key)),
                        fmt::format("{}Can't add sound [{}]", log_prefix, sound.name));
    return;
  }
  table.emplace(std::move(key), std::move(sound));
}

void LocalizationStorage::SetReadyLanguage(Languages::Language lang, bool save) {
  // Set before the texts are requested: OnTextLoaded compares a failed language with the loaded
  // one to decide whether to go back, and may change loaded_lang_ during the next call.
  loaded_lang_ = lang;
  LocalizationManager::InitLanguageText(lang);
  // A text that failed at once has already taken the store back to the language before.
  if (loaded_lang_ != lang) return;
  if (save) Languages::SaveSetting(lang);
  OnLanguageLoaded().Invoke(lang);
}

}  // namespace engine
