#pragma once
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/sound/audio_clip.h"
#include "engine/sound/mixer.h"

namespace engine {

// Plays one clip on its object through the engine's mixer: a resource path from scene data, or a
// clip given in code. Its voice ends when the source is disabled or destroyed.
class AudioSource : public Component {
 public:
  static constexpr float kMaxPitch = 3;

  // A resource path, loaded through AudioClips when played.
  void SetClip(std::string path);
  void SetClip(const AudioClip& clip);
  const std::string& ClipPath() const { return clip_path_; }

  // From the start, or from the time set while stopped; restarts a voice already playing.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Started, not ended and not paused, by this source or through the listener.
  bool IsPlaying() const;
  bool IsPaused() const { return paused_; }
  // Never started, stopped, or past the end of a clip that does not loop; a paused voice is not.
  bool IsFinished() const;
  // The clip given in code or loaded on the last play, when there is one.
  const std::optional<AudioClip>& Clip() const { return clip_; }

  // Seconds into the clip. Set while stopped, it is where the next Play begins.
  double PlaybackTime() const;
  void SetPlaybackTime(double seconds);

  float Volume() const { return volume_; }
  void SetVolume(float volume);  // 0..1
  bool Mute() const { return mute_; }
  void SetMute(bool mute);
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);  // 0..kMaxPitch; 0 holds the sound where it is
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  bool PlayOnEnable() const { return play_on_enable_; }
  void SetPlayOnEnable(bool play) { play_on_enable_ = play; }
  bool IgnoreListenerPause() const { return ignore_listener_pause_; }
  void SetIgnoreListenerPause(bool ignore);
  // The name of the mixer's bus it is heard through; empty for straight to the listener.
  const std::string& OutputBus() const { return output_bus_; }
  void SetOutputBus(std::string bus);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("Clip", &AudioSource::clip_path_);
    d.Field("Volume", &AudioSource::volume_);
    d.Field("Mute", &AudioSource::mute_);
    d.Field("Pitch", &AudioSource::pitch_);
    d.Field("Loop", &AudioSource::loop_);
    d.Field("PlayOnEnable", &AudioSource::play_on_enable_);
    d.Field("IgnoreListenerPause", &AudioSource::ignore_listener_pause_);
    d.Field("OutputBus", &AudioSource::output_bus_);
    d.Method("Play", &AudioSource::Play);
    d.Method("Stop", &AudioSource::Stop);
    d.Method("Pause", &AudioSource::Pause);
    d.Method("UnPause", &AudioSource::UnPause);
  }

 private:
  Mixer::VoiceSettings Settings() const;

  std::string clip_path_;
  std::string output_bus_;
  std::optional<AudioClip> clip_;  // given in code, or loaded from clip_path_ on first play
  float volume_ = 1;
  float pitch_ = 1;
  bool mute_ = false;
  bool loop_ = false;
  bool play_on_enable_ = true;
  bool ignore_listener_pause_ = false;
  bool paused_ = false;
  double start_time_ = 0;
  VoiceHandle voice_;
};

}  // namespace engine
