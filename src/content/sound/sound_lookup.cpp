/*
 * Resolves a sound name to a clip through a replaceable lookup, with the localization store used
 * when none is installed. An installed lookup takes over entirely: its miss is reported and not
 * tried again in the store. A process reset removes it.
 */
#include "content/sound/sound_lookup.h"

#include "content/localization/localization_manager.h"
#include "engine/core/trace_events.h"
#include "engine/engine.h"

namespace engine {
namespace {

constexpr std::string_view kClipEnding = ".opus";

SoundLookup::Lookup& Installed() {
  static SoundLookup::Lookup lookup;
  // The comma expression gives the static a value to hold, so the reset is registered once, at
  // first use.
  static const bool registered = (AddProcessReset([] { Installed() = nullptr; }), true);
  (void)registered;
  return lookup;
}

}  // namespace

std::optional<AudioClip> SoundLookup::GetSound(std::string_view name) {
  const Lookup& lookup = Installed();
  std::optional<AudioClip> clip = lookup ? lookup(name) : LocalizationManager::GetSound(name);
  if (!clip) TraceEvents::Missing(name);
  return clip;
}

void SoundLookup::SetLookup(Lookup lookup) { Installed() = std::move(lookup); }

std::string SoundLookup::SoundName(const AudioClip& clip) {
  std::string_view name = clip.Name();
  // For example "music/en/theme.opus" first loses its folders and becomes "theme.opus", then its
  // ending and becomes "theme". A name with neither comes back unchanged.
  if (const size_t slash = name.find_last_of('/'); slash != std::string_view::npos)
    name.remove_prefix(slash + 1);
  if (name.ends_with(kClipEnding)) name.remove_suffix(kClipEnding.size());
  return std::string(name);
}

}  // namespace engine
