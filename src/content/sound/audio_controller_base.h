#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "content/sound/audio_handler.h"
#include "content/sound/audio_stream_container.h"
#include "content/sound/playing_sound.h"
#include "engine/sound/audio_clip.h"

namespace engine {

// The sound engine's entry point: the groups of the project settings, play requests for clips
// or for sound names (a list of names is a queue; "||1.5" is a pause of 1.5 s), the master volume
// on the listener, sweeps over the groups, and the gate that refuses new sounds while a scene
// change keeps the screen dark. Made on first use.
class AudioControllerBase {
 public:
  static constexpr const char* kLogTag = "Audio ► ";
  static constexpr const char* kMainVolumeKey = "QIVMainVolume";
  static constexpr const char* kPausePrefix = "||";
  // Below this master volume the ads layer is told that the game is silent.
  static constexpr float kSilentVolume = 0.01f;
  // The gate opens at load progress above this.
  static constexpr float kOpenProgress = 0.5f;

  static AudioHandler Play(const std::vector<AudioClip>& clips);
  static AudioHandler Play(const std::vector<std::string>& sound);
  // One of the names, picked by the run's random source; none of an empty list (logged).
  static AudioHandler PlayRandom(const std::vector<std::string>& sound);
  static PlayingSound PlayMusic(const std::string& name, float volume = 1, bool loop = true);
  static PlayingSound PlayVoice(const std::string& snd_name, float volume_override = 1, bool loop = false);

  static void SetVolume(float volume, bool save_prefs = false);
  static void Mute(bool main_mute, bool save_prefs = false);
  static bool IsMuted();
  static void Pause(bool param);
  static void SetSoundsVolume(float volume, bool save_prefs = false);
  static void SetMusicVolume(float volume, bool save_prefs = false);
  static void MuteAllStreams(bool mute, bool save_prefs = false);
  static void Release(bool leave_music = false);
  static void ReleaseLeaveMusic();

  // Null, and logged, for an index outside the groups.
  static AudioStreamContainer* GetGroup(int index);
  static std::vector<AudioStreamContainer*> GetGroups();
  // Reopens a closed gate once no scene change runs.
  static bool IsValidPlay();
  static void LogMessage(std::string_view msg, bool error = false);
  static std::string logTag() { return kLogTag; }

  // Makes the groups when they are not made yet.
  static void Init();

 private:
  static void OnSceneTransitionStart();
  static void OnSceneLoadProgressChange(float progress);
};

}  // namespace engine
