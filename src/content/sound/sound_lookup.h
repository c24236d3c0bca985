#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sound/audio_clip.h"

namespace engine {

// Where the sound engine finds a clip by its name: the localization store (the current
// language's clips first, then those of no language), unless a lookup of its own is set, as
// tools and tests do. A name without a clip is reported as missing.
class SoundLookup {
 public:
  using Lookup = std::function<std::optional<AudioClip>(std::string_view name)>;

  static std::optional<AudioClip> GetSound(std::string_view name);
  // An empty lookup restores the localization store.
  static void SetLookup(Lookup lookup);

  // A clip's sound name: its resource path without folders and file ending.
  static std::string SoundName(const AudioClip& clip);
};

}  // namespace engine
