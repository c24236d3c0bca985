#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/sound/audio_stream.h"
#include "content/sound/playing_sound.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/core/safe_event.h"
#include "framework/settings/settings_types.h"

namespace engine {

class Object;

// One sound group: a pool of streams on a holder object that outlives every scene, with the
// group volume and mute (stored when asked) and solo playback. A source's volume is group volume
// x the group's fixed multiplier x the sound's own volume.
class AudioStreamContainer {
 public:
  static constexpr const char* settings_volume_pref = "qivgroupvolume";
  static constexpr const char* settings_muted_pref = "qivgroupmuted";

  // Listeners may read and change the counter.
  using CounterCallback = std::function<void(const std::string& snd_name, int& counter)>;

  AudioStreamContainer(const AudioGroupSettings& group_settings, std::string name);
  AudioStreamContainer(const AudioStreamContainer&) = delete;
  AudioStreamContainer& operator=(const AudioStreamContainer&) = delete;

  // Stops the streams that play the name; their count.
  int StopSound(std::string_view snd_name, float fade_duration = 0);
  bool IsSoundPlaying(std::string_view snd_name, bool search_in_whole_sequence = false);
  void StopSounds(float fade_duration = 0);
  // Before a new sound in a solo group: the others stop, except those with completion listeners.
  void OnPrepareNewSound();
  // A group that speaks one line at a time: when a clip begins, the others still sounding fade
  // out over this many seconds (their streams play on). 0, the default, lets sounds overlap.
  void SetHandOver(float seconds) { hand_over_ = seconds; }
  void OnClipBegins(const AudioStream& begun);
  PlayingSound GetPlaying(std::string_view snd_name) const;
  // The first idle pooled stream, or a new one.
  std::shared_ptr<AudioStream> GetEmpty();
  void BindStream(std::shared_ptr<AudioStream> stream);
  void UnbindStream(const AudioStream* stream);

  void Mute(bool param, bool save_prefs = false);
  void SetVolume(float volume, bool save_prefs = false);
  float Volume() const { return volume_; }
  bool IsMusicLike() const { return group_settings_.isMusicLike; }
  bool IsMuted() const { return mute_; }
  bool Solo() const { return solo_playing_; }
  bool HandleTimeScale() const { return handle_time_scale_; }
  void SetHandleTimeScale(bool follow);
  float VolumeMultiplierForStreams() const { return volume_ * group_settings_.volume_multiplier; }
  const std::string& Name() const { return stream_type_name_; }
  // The holder of the pooled sources, made again should something destroy it.
  Object& Holder();
  const std::vector<std::shared_ptr<AudioStream>>& Elements() const { return elements_; }

  CounterCallback OnSoundPlayingRequest;
  CounterCallback OnStopSound;
  std::function<void(float)> OnGroupVolumeChanged;
  SafeEvent<bool> groupMuted;

 private:
  void Tell(const CounterCallback& callback, const std::string& name, int& counter) const;

  std::string stream_type_name_;
  AudioGroupSettings group_settings_;
  Ref<Object> src_parent_;
  std::vector<std::shared_ptr<AudioStream>> elements_;
  float volume_ = 1;
  bool handle_time_scale_ = false;
  bool mute_ = false;
  bool solo_playing_ = false;
  float hand_over_ = 0;
};

}  // namespace engine
