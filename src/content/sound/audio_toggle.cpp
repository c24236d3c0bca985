/*
 * Hides a toggle whose target is not offered here, and on each enable copies the target's state in
 * while a flag keeps that change from being applied back.
 */
#include "content/sound/audio_toggle.h"

#include "engine/scene/object.h"

namespace engine {

void AudioToggle::OnCreate() {
  if (!AudioToggleTarget::IsShown(ToggleType)) {
    GetObject().SetActive(false);
    return;
  }
  ToggleButton::OnCreate();
}

void AudioToggle::OnEnable() {
  active_ = false;
  SetToggle(AudioToggleTarget::CurrentState(ToggleType));
  active_ = true;
}

void AudioToggle::OnValueChanged(bool param) {
  if (active_) AudioToggleTarget::Apply(ToggleType, param);
}

}  // namespace engine
