/*
 * Holds one mixer, made on first use and overwritten in place by SetOutput.
 */
#include "engine/sound/sound_system.h"

namespace engine {

Mixer& SoundSystem::GetMixer() {
  static Mixer mixer;
  return mixer;
}

void SoundSystem::SetOutput(platform::AudioOutput* output) { GetMixer() = Mixer(output); }

}  // namespace engine
