#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "content/localization/languages.h"
#include "engine/sound/audio_clip.h"
#include "framework/core/safe_event.h"

namespace engine {

// The base of the stores of localized sounds: the current language's clips and the clips that
// belong to no language, by lower-cased name. A store fills the language table for a language,
// then calls SetReadyLanguage; it fills the other table once.
class LocalizationStorage {
 public:
  static constexpr const char* log_prefix = "LocalizationManager: ";

  // A clip by resource path, decoded on first use, or one handed in whole.
  struct Sound {
    std::string name;
    std::string path;
    std::optional<AudioClip> clip;
  };
  using SoundTable = std::map<std::string, Sound, std::less<>>;

  // Raised with the language once it is ready.
  static SafeEvent<Languages::Language>& OnLanguageLoaded();

  virtual ~LocalizationStorage() = default;
  // Chooses the start language and loads it.
  virtual void InitLanguage() = 0;
  virtual void InitLanguage(Languages::Language required_lang) = 0;
  // The loaded language; while none is, the raw detected one.
  virtual Languages::Language GetLoadedLang() const;
  virtual bool IsLanguageReady() const { return loaded_lang_ != Languages::Language::None; }
  virtual bool TryGetSoundLang(std::string_view name, std::optional<AudioClip>& result);
  // With no language-independent clips at all: true and no clip.
  virtual bool TryGetSoundNonLang(std::string_view name, std::optional<AudioClip>& result);

  // A duplicate name keeps the first clip and logs the refusal.
  void AddSound(Sound sound, bool multilanguage) {
    AddSound(std::move(sound), multilanguage ? language_sounds_ : nonlanguage_sounds_);
  }

 protected:
  void SetReadyLanguage(Languages::Language lang, bool save);
  static void AddSound(Sound sound, SoundTable& table);
  static std::string Lower(std::string_view name);

  SoundTable language_sounds_;
  SoundTable nonlanguage_sounds_;
  Languages::Language loaded_lang_ = Languages::Language::None;

 private:
  static bool Find(SoundTable& table, std::string_view name, std::optional<AudioClip>& result);
};

}  // namespace engine
