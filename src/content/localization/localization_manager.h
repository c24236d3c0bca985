#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/localization/localization_storage.h"
#include "content/localization/localization_text.h"

namespace engine {

// The game's lookup of localized content: voice and sound clips by name (the current language's
// first, names matched without regard to case) and interface texts by key. It holds the store
// installed at start-up and the current language's text table. A language's texts load as a
// waiting resource; a text that arrives for a language the user has already left is dropped,
// and a switch whose texts fail goes back to the language that was loaded, so it can be tried
// again.
class LocalizationManager {
 public:
  static constexpr const char* log_prefix = "LocalizationManager: ";
  static constexpr const char* earlyTryMessage =
      "Resources are still being analyzed. Everything should be ready during the transition from the "
      "initialization scene.";

  // Installs the store and loads the target language, or the store's own choice for None.
  static void Initialize(std::unique_ptr<LocalizationStorage> storage,
                         Languages::Language target = Languages::Language::None);
  static void SetLanguage(Languages::Language lang);
  // The store's loaded language; before a store, the raw detected one.
  static Languages::Language GetLanguage();
  static SafeEvent<Languages::Language>& OnLanguageLoaded() {
    return LocalizationStorage::OnLanguageLoaded();
  }

  static LocalizationStorage* storage();
  static const std::optional<LocalizationText>& localization_text();
  static Languages::Language loaded_text_lang();

  // A missing key gives default_value, or "####" with an error line for an empty default.
  static std::string GetString(std::string_view key, std::string_view default_value);
  // A missing key gives "####" without an error line.
  static std::string GetString(std::string_view key) { return GetString(key, LocalizationText::empty); }
  // The clip of that name in the current language, else the language-independent one; none (and
  // an error line) when neither has it.
  static std::optional<AudioClip> GetSound(std::string_view name);
  // A clip handed in at run time, to the current language's table or the other one.
  static void AddSound(std::optional<AudioClip> clip, bool multilanguage);

  // Asks for the language's texts unless they are loaded or on their way.
  static void InitLanguageText(Languages::Language lang);

 private:
  static void OnTextLoaded(std::optional<LocalizationText> table, bool successfully,
                           Languages::Language lang);
  static void RequestText(Languages::Language lang);
};

}  // namespace engine
