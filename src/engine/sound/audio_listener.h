#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

// Where the scene is heard from: its volume scales the whole mix, and pausing it pauses every
// source that does not ignore the listener. One is heard at a time: the first enabled; another
// enabled beside it is warned about and changes nothing. Without one the mix plays at full volume.
class AudioListener : public Component {
 public:
  float Volume() const { return volume_; }
  void SetVolume(float volume);  // 0..1
  bool Paused() const { return paused_; }
  void SetPaused(bool paused);
  // This is the listener the mixer follows.
  bool IsHeard() const { return heard_.Get() == this; }

  void OnEnable() override;
  void OnDisable() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("Volume", &AudioListener::volume_);
    d.Field("Paused", &AudioListener::paused_);
  }

 private:
  void Apply() const;

  float volume_ = 1;
  bool paused_ = false;
  static inline Ref<AudioListener> heard_;
};

}  // namespace engine
