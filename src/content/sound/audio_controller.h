#pragma once
#include <string>
#include <vector>

#include "content/sound/audio_controller_base.h"
#include "content/sound/stream_group.h"

namespace engine {

class AudioSource;

// The game's one-call sound facade: a name, names (a queue) or clips in a group, with volume and
// loop; the longer forms take a custom source, pitch and a completion callback and answer the
// seconds the sound has left. Groups are named by StreamGroup.
class AudioController : public AudioControllerBase {
 public:
  using AudioControllerBase::GetGroup;
  using AudioControllerBase::Release;

  static PlayingSound PlaySound(const std::string& snd_name, StreamGroup group = StreamGroup::FX,
                                float volume_override = 1, bool loop = false);
  // interval > 0 waits that long before each name.
  static PlayingSound PlaySound(const std::vector<std::string>& snd_name, StreamGroup group = StreamGroup::FX,
                                float interval = 0, float volume_override = 1, bool loop = false);
  static PlayingSound PlaySound(const AudioClip& clip, StreamGroup group = StreamGroup::FX,
                                float volume_override = 1, bool loop = false);
  static PlayingSound PlaySound(const std::vector<AudioClip>& clips, StreamGroup group = StreamGroup::FX,
                                std::optional<std::vector<float>> intervals = std::nullopt,
                                float volume_override = 1, bool loop = false);

  // A null custom source plays on a pooled stream. The result is the sound's time left.
  static float PlaySound(const AudioClip& clip, AudioSource* custom_src, StreamGroup group,
                         float volume_override = 1, bool loop = false, float pitch = 1,
                         Action on_complete = {});
  static float PlaySound(const std::string& snd_name, AudioSource* custom_src,
                         StreamGroup group = StreamGroup::FX, float volume_override = 1, bool loop = false,
                         float pitch = 1, Action on_complete = {});
  static float PlaySound(const std::vector<AudioClip>& clips, AudioSource* custom_src,
                         StreamGroup group = StreamGroup::FX,
                         std::optional<std::vector<float>> intervals = std::nullopt,
                         float volume_override = 1, bool loop = false, float pitch = 1,
                         Action on_complete = {});
  static float PlaySound(const std::vector<std::string>& snd_name, AudioSource* custom_src,
                         StreamGroup group = StreamGroup::FX, float interval = 0, float volume_override = 1,
                         bool loop = false, float pitch = 1, Action on_complete = {});

  // Null, and logged, for a group outside the settings.
  static AudioStreamContainer* GetGroup(StreamGroup group);
  static float GetGroupVolume(StreamGroup group);
  static float GetStreamVolume(StreamGroup group) { return GetGroupVolume(group); }
  // Not stored.
  static void SetStreamsVolume(StreamGroup group, float volume);
  static void SetStreamsVolume(float volume, StreamGroup group) { SetStreamsVolume(group, volume); }
  static void SetStreamsVolume(float volume, bool is_music);
  // Unmutes (or mutes) the music group, stored.
  static void EnableMusic(bool param);
  static void MuteStreams(StreamGroup group, bool param, bool save_settings = false);
  static int StopSound(const std::string& snd_name, StreamGroup group);
  static void Release(StreamGroup group);
  static bool IsSoundPlaying(const std::string& snd_name, StreamGroup group);
};

}  // namespace engine
