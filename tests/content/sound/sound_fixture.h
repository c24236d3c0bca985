#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/sound/audio_controller_base.h"
#include "content/sound/sound_lookup.h"
#include "engine/core/time.h"
#include "engine/core/trace_events.h"
#include "engine/sound/audio_clip.h"
#include "framework/framework_driver.h"
#include "platform/temp_folder.h"

namespace engine::testing {

// The sound engine on the real frame loop of the stepped platform, with made clips by name
// (steady tones of a given length) and a record of every clip that began, with its time.
class SoundTest : public ::testing::Test, public TraceEvents {
 public:
  struct Began {
    double at;  // real seconds
    std::string clip;
    std::string group;
  };

  SoundTest() {
    SoundLookup::SetLookup([this](std::string_view name) -> std::optional<AudioClip> {
      auto found = clips_.find(std::string(name));
      if (found == clips_.end()) return std::nullopt;
      return found->second;
    });
    TraceEvents::SetListener(this);
  }
  ~SoundTest() override { TraceEvents::SetListener(nullptr); }

  void Tell(std::string_view kind, std::string_view name, std::string_view group) override {
    if (kind == "sound") began.push_back({Time::RealNow(), std::string(name), std::string(group)});
  }

  // A clip of this many seconds under the name.
  void AddClip(const std::string& name, double seconds) { clips_.emplace(name, MakeClip(name, seconds)); }
  static AudioClip MakeClip(const std::string& name, double seconds) {
    const size_t frames = static_cast<size_t>(seconds * AudioClip::kSampleRate);
    return *AudioClip::FromSamples(name, std::vector<float>(frames * AudioClip::kChannels, 0.25f));
  }
  AudioClip Clip(const std::string& name) { return clips_.at(name); }

  // Frames until the condition holds; false when it did not within the limit.
  template <class F>
  bool RunUntil(F condition, double limit_seconds = 30) {
    for (int i = 0; i < limit_seconds * 60; ++i) {
      if (condition()) return true;
      driver.Frame();
    }
    return condition();
  }

  TempFolder resources;
  FrameworkDriver driver{resources.Path()};
  std::vector<Began> began;

 private:
  std::map<std::string, AudioClip> clips_;
};

}  // namespace engine::testing
