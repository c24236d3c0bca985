/*
 * Answers lookups of texts and sounds, and keeps the text table in step with the language the
 * sound store has loaded. A language change reaches InitLanguageText through the store;
 * RequestText then starts a load, and OnTextLoaded decides whether the arriving table is used or
 * dropped, or whether another language takes its place. One process-wide State holds the store,
 * the table and the two languages that steer these decisions.
 */
#include "content/localization/localization_manager.h"

#include <fmt/format.h>

#include "content/localization/language_choice.h"
#include "content/localization/loadable_lang_text.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/settings/qiv_settings.h"

namespace engine {
namespace {

using Languages::Language;

struct State {
  std::unique_ptr<LocalizationStorage> storage;
  std::optional<LocalizationText> text;
  Language pending = Language::None;  // the language whose texts are on their way
  Language settled = Language::None;  // the last language whose switch completed
};

// The reset is registered once, on first use, and puts a fresh State in place, which also destroys
// the store and the table.
State& S() {
  static State state;
  static const bool registered = (AddProcessReset([] { state = State{}; }), true);
  (void)registered;
  return state;
}

constexpr const char* kClipTypeName = "AudioClip";

}  // namespace

void LocalizationManager::Initialize(std::unique_ptr<LocalizationStorage> storage, Language target) {
  S().storage = std::move(storage);
  if (!S().storage) return;
  if (target != Language::None)
    S().storage->InitLanguage(target);
  else
    S().storage->InitLanguage();
}

void LocalizationManager::SetLanguage(Language lang) {
  if (S().storage) S().storage->InitLanguage(lang);
}

Language LocalizationManager::GetLanguage() {
  return S().storage ? S().storage->GetLoadedLang() : Languages::DetectLanguage(false);
}

LocalizationStorage* LocalizationManager::storage() { return S().storage.get(); }

const std::optional<LocalizationText>& LocalizationManager::localization_text() { return S().text; }

Language LocalizationManager::loaded_text_lang() { return S().text ? S().text->loaded_lang : Language::None; }

std::string LocalizationManager::GetString(std::string_view key, std::string_view default_value) {
  if (S().text) return S().text->Get(key, default_value);
  // With the format none there are no text files to wait for, so the default is returned without
  // an error line.
  if (QIVSettings::Settings().locale_text_format != TextFormat::none)
    Log::Error(fmt::format("{}You try to get the string [{}] early. {}", log_prefix, key, earlyTryMessage));
  return std::string(default_value);
}

std::optional<AudioClip> LocalizationManager::GetSound(std::string_view name) {
  LocalizationStorage* store = S().storage.get();
  if (!store) {
    Log::Error(fmt::format("{}You try to get the {} [{}] early. {}", log_prefix, kClipTypeName, name,
                           earlyTryMessage));
    return std::nullopt;
  }
  std::optional<AudioClip> clip;
  if (store->TryGetSoundLang(name, clip)) return clip;
  if (store->TryGetSoundNonLang(name, clip)) return clip;
  Log::Error(fmt::format("{}Sound [{}] not found!", log_prefix, name));
  return std::nullopt;
}

void LocalizationManager::AddSound(std::optional<AudioClip> clip, bool multilanguage) {
  if (!clip) {
    Log::Error(fmt::format("{}You try to add the NULL {}", log_prefix, kClipTypeName));
    return;
  }
  if (!S().storage) {
    Log::Error(fmt::format("{}You try to add the {} [{}] early. {}", log_prefix, kClipTypeName, clip->Name(),
                           earlyTryMessage));
    return;
  }
  // The empty path marks the clip as handed in whole, so LocalizationStorage::Find returns it
  // without asking the clip cache.
  S().storage->AddSound({clip->Name(), {}, clip}, multilanguage);
}

void LocalizationManager::InitLanguageText(Language lang) {
  if (QIVSettings::Settings().locale_text_format == TextFormat::none) return;
  if (S().text && S().text->loaded_lang == lang) {
    S().pending = Language::None;  // a text still on its way for another language is now late
    S().settled = lang;
    return;
  }
  if (S().pending == lang) return;
  RequestText(lang);
}

void LocalizationManager::RequestText(Language lang) {
  const QIVSettingsData& settings = QIVSettings::Settings();
  // Set before the load starts, because a text can report before LoadOnZeroScene returns, and
  // OnTextLoaded drops a language that is not pending.
  S().pending = lang;
  auto loader = std::make_shared<LoadableLangText>(settings.localized_text_path, settings.locale_text_format,
                                                   &LocalizationManager::OnTextLoaded, lang);
  loader->LoadOnZeroScene();
}

void LocalizationManager::OnTextLoaded(std::optional<LocalizationText> table, bool successfully,
                                       Language lang) {
  State& s = S();
  if (lang != s.pending) {
    Log::Info(
        fmt::format("{}Text for {} came after the language changed; dropped", log_prefix, EnumName(lang)));
    return;
  }
  s.pending = Language::None;
  const Language loaded = s.storage ? s.storage->GetLoadedLang() : Language::None;
  if (successfully && table) {
    s.text = std::move(table);
    s.text->loaded_lang = lang;
    // This is the store's language, not the table's: if French texts fail at start-up and those of
    // an English main language load instead, settled becomes French.
    s.settled = loaded;
    return;
  }
  Log::Warning(fmt::format("{}Text file for {} not found !", log_prefix, EnumName(lang)));
  // Leaving English for French with no French file gives lang and loaded French and settled
  // English, so the store returns to English. If the English texts must then be requested and fail
  // too, settled equals lang and the main language below is tried.
  if (s.storage && lang == loaded && s.settled != Language::None && s.settled != lang) {
    // The switch failed: back to the language that was loaded, which can be left again later.
    s.storage->InitLanguage(s.settled);
    return;
  }
  const Language main = Languages::GetMainLanguage();
  // The main language is not requested after its own failure, which ends the chain, nor when its
  // table is already held.
  if (lang != main && !(s.text && s.text->loaded_lang == main)) RequestText(main);
}

}  // namespace engine
