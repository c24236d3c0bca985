/*
 * Keeps one clip per resource path and hands out copies that share its data. A path that fails is
 * remembered apart, so later loads of it return none without reading the file again.
 */
#include "engine/sound/audio_clips.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/trace_events.h"
#include "engine/resources/resources.h"

namespace engine {

AudioClips& AudioClips::Get() {
  static AudioClips clips;
  return clips;
}

std::optional<AudioClip> AudioClips::Load(std::string_view path) {
  if (auto found = clips_.find(path); found != clips_.end()) return found->second;
  if (missing_.contains(path)) return std::nullopt;
  std::optional<AudioClip> clip;
  if (auto bytes = Resources::ReadText(path)) {
    std::string error;
    clip = AudioClip::FromOpus(path, *bytes, &error);
    if (!clip) Log::Warning(fmt::format("sound '{}' cannot be read: {}", path, error));
  } else {
    Log::Warning(fmt::format("sound '{}' is missing", path));
    TraceEvents::Missing(path);
  }
  if (!clip) {
    missing_.emplace(path);
    return std::nullopt;
  }
  clips_.emplace(std::string(path), *clip);
  return clip;
}

void AudioClips::Unload(std::string_view path) {
  if (auto found = clips_.find(path); found != clips_.end()) clips_.erase(found);
}

void AudioClips::ReleaseUnused() {
  // A count of one is the map's own share; a clip that one voice still plays counts two and stays.
  std::erase_if(clips_, [](const auto& entry) { return entry.second.Holders() == 1; });
}

void AudioClips::Reset() {
  clips_.clear();
  // Until this runs, a path that failed once is not tried again, even after Unload.
  missing_.clear();
}

}  // namespace engine
