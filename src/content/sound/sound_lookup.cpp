#include "content/sound/sound_lookup.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/trace_events.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/sound/audio_clips.h"

namespace engine {
namespace {

constexpr std::string_view kClipEnding = ".opus";

struct LookupState {
  SoundLookup::Lookup lookup;
  std::string language = SoundLookup::kDefaultLanguage;
};

LookupState& State() {
  static LookupState state;
  static const bool registered = (AddProcessReset([] { State() = LookupState{}; }), true);
  (void)registered;
  return state;
}

std::optional<AudioClip> BuiltIn(std::string_view name) {
  const std::string paths[] = {
      fmt::format("{}{}/{}{}", SoundLookup::kLanguageFolder, State().language, name, kClipEnding),
      fmt::format("{}{}{}", SoundLookup::kNonLanguageFolder, name, kClipEnding)};
  for (const std::string& path : paths) {
    if (Resources::Exists(path)) return AudioClips::Get().Load(path);
  }
  Log::Warning(fmt::format("Sound not found: {}", name));
  TraceEvents::Missing(name);
  return std::nullopt;
}

}  // namespace

std::optional<AudioClip> SoundLookup::GetSound(std::string_view name) {
  if (name.empty()) return std::nullopt;
  const Lookup& lookup = State().lookup;
  return lookup ? lookup(name) : BuiltIn(name);
}

void SoundLookup::SetLookup(Lookup lookup) { State().lookup = std::move(lookup); }

void SoundLookup::SetLanguage(std::string language) { State().language = std::move(language); }

std::string SoundLookup::SoundName(const AudioClip& clip) {
  std::string_view name = clip.Name();
  if (const size_t slash = name.find_last_of('/'); slash != std::string_view::npos)
    name.remove_prefix(slash + 1);
  if (name.ends_with(kClipEnding)) name.remove_suffix(kClipEnding.size());
  return std::string(name);
}

}  // namespace engine
