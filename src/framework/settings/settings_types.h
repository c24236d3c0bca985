#pragma once
#include <cstdint>
#include <string>

#include "framework/settings/path_info.h"

namespace engine {

// A language by its number, the platform's system-language number (English 10, Russian 30).
using LanguageNumber = int;

// How the curtain of a scene change moves.
enum class TransitionMethod : int32_t { Default = 0, Tween = 1, None = 2 };

// The kind of file that holds the language texts.
enum class TextFormat : uint8_t {
  none = 0,
  JsonSingleRoot = 1,
  XmlSingleRoot = 2,
  Obsolete = 3,
  JsonSeveralRoot = 4,
  XmlSeveralRoot = 5
};

// One sound group's fixed options; entry i of the settings configures group i.
struct AudioGroupSettings {
  bool isMusicLike = false;
  bool isSoloGroup = false;
  float volume_multiplier = 1;
};

}  // namespace engine
