#pragma once
#include <optional>
#include <string_view>

#include "content/sound/sound_lookup.h"

namespace engine::LanguageAudio {

// The clip of that name, the current language's first; the flag is kept for callers that pass it.
inline std::optional<AudioClip> GetSoundByName(std::string_view name, bool /*multilanguage*/ = true) {
  return SoundLookup::GetSound(name);
}

}  // namespace engine::LanguageAudio
