/*
 * Polls an audio source or an animator until its playback is over. Both waits hold a handle, so an
 * object destroyed meanwhile ends the wait.
 */
#include "game/core/game_waits.h"

namespace engine {

WaitForEndAudio::WaitForEndAudio(AudioSource* audioSource) : _audioSource(audioSource) {}

bool WaitForEndAudio::KeepWaiting() {
  const AudioSource* source = _audioSource.Get();
  if (!source || !source->Clip() || source->IsFinished()) return false;
  return source->PlaybackTime() < source->Clip()->LengthSeconds();
}

WaitForEndAnimation::WaitForEndAnimation(Animator* animator) : _animator(animator) {}

bool WaitForEndAnimation::KeepWaiting() {
  const Animator* animator = _animator.Get();
  // Time is in clip lengths: 0.5 keeps waiting, 1 ends it.
  return animator && animator->CurrentState().normalised_time < 1;
}

}  // namespace engine
