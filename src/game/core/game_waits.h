#pragma once
#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/sound/audio_source.h"
#include "engine/tasks/task.h"

namespace engine {

// Waits for the story scripts' tasks, awaited as `co_await Custom(std::make_shared<...>(...))`.

// Keeps waiting while the source's clip plays on: its playback time is below the clip's length.
// A source that is gone, has no clip, or has ended (stopped, or past the end of its clip) waits
// no longer, so that a task never stays on a sound that will not come to its end by itself.
class WaitForEndAudio : public CustomWait {
 public:
  explicit WaitForEndAudio(AudioSource* audioSource);
  bool KeepWaiting() override;

 private:
  Ref<AudioSource> _audioSource;
};

// Keeps waiting until the animator's current state has played one whole pass of its clip (a
// state that was entered meanwhile counts from its own start). A missing animator waits no longer.
class WaitForEndAnimation : public CustomWait {
 public:
  explicit WaitForEndAnimation(Animator* animator);
  bool KeepWaiting() override;

 private:
  Ref<Animator> _animator;
};

}  // namespace engine
