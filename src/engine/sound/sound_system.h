#pragma once
#include "engine/sound/mixer.h"
#include "platform/audio_output.h"

namespace engine {

// The engine's one mixer, on the platform's sound device. The frame loop advances it by real
// (unscaled) time, so sounds go on while game time stands still and end alike without a device.
class SoundSystem {
 public:
  static Mixer& GetMixer();

  // The frame loop's side. Setting the output starts a fresh mixer: every voice and stream ends.
  static void SetOutput(platform::AudioOutput* output);
  static void Update(double real_seconds) { GetMixer().Update(real_seconds); }
  static void Reset() { SetOutput(nullptr); }
};

}  // namespace engine
