#pragma once
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/sound/audio_clip.h"

namespace engine {

// Ogg Opus clips by resource path ("Sounds/NonLanguage/Button - Click.opus"), decoded on first
// use and kept until unloaded, or until nothing else holds them at a scene change. Voices hold
// their own share of the samples, so unloading a clip never cuts off a sound that plays it.
class AudioClips {
 public:
  static AudioClips& Get();

  // None for a missing or damaged file; each such path is warned about once.
  std::optional<AudioClip> Load(std::string_view path);
  bool IsLoaded(std::string_view path) const { return clips_.contains(path); }
  void Unload(std::string_view path);
  void UnloadAll() { clips_.clear(); }
  // Unloads the clips that no voice, source or other copy holds.
  void ReleaseUnused();
  size_t LoadedCount() const { return clips_.size(); }

  // Forgets the clips and the paths already warned about.
  void Reset();

 private:
  std::map<std::string, AudioClip, std::less<>> clips_;
  std::set<std::string, std::less<>> missing_;
};

}  // namespace engine
