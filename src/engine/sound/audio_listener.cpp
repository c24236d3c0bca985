/*
 * Passes the volume and pause state of one listener, the first enabled, to the mixer; the others
 * only store theirs.
 */
#include "engine/sound/audio_listener.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/sound/sound_system.h"

namespace engine {

void AudioListener::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  Apply();
}

void AudioListener::SetPaused(bool paused) {
  paused_ = paused;
  Apply();
}

void AudioListener::Apply() const {
  if (!IsHeard()) return;
  Mixer& mixer = SoundSystem::GetMixer();
  mixer.SetListenerVolume(volume_);
  mixer.SetListenerPaused(paused_);
}

void AudioListener::OnEnable() {
  if (AudioListener* other = heard_.Get(); other && other != this) {
    Log::Warning(fmt::format("two audio listeners: '{}' is heard, '{}' is not", other->GetObject().Path(),
                             GetObject().Path()));
    // Disabling the other does not promote this one: it has to be enabled again.
    return;
  }
  heard_ = this;
  volume_ = std::clamp(volume_, 0.0f, 1.0f);
  Apply();
}

void AudioListener::OnDisable() {
  // An unheard listener must leave the mixer alone, as it carries the heard one's settings.
  if (!IsHeard()) return;
  heard_.Reset();
  Mixer& mixer = SoundSystem::GetMixer();
  // volume_ and paused_ keep their values for the next OnEnable.
  mixer.SetListenerVolume(1);
  mixer.SetListenerPaused(false);
}

}  // namespace engine
