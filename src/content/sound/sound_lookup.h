#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sound/audio_clip.h"

namespace engine {

// Where the sound engine finds a clip by its name. The localization store sets the real lookup
// (the language's clips first, then those of no language); until then the built-in folders of
// one language and of no language are searched. A name without a clip is reported by the lookup.
class SoundLookup {
 public:
  using Lookup = std::function<std::optional<AudioClip>(std::string_view name)>;
  static constexpr const char* kLanguageFolder = "Sounds/MultiLanguage/";
  static constexpr const char* kNonLanguageFolder = "Sounds/NonLanguage/";
  static constexpr const char* kDefaultLanguage = "English";

  static std::optional<AudioClip> GetSound(std::string_view name);
  // An empty lookup restores the built-in one.
  static void SetLookup(Lookup lookup);
  // The language folder of the built-in lookup.
  static void SetLanguage(std::string language);

  // A clip's sound name: its resource path without folders and file ending.
  static std::string SoundName(const AudioClip& clip);
};

}  // namespace engine
