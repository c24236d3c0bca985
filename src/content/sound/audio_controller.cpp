/*
 * Turns one-call sound requests into the base's chained form: Play makes an AudioHandler, the
 * setters fill it, and Start hands back the sound. The overloads with a custom source answer that
 * sound's TimeLeft instead of the sound itself. The remaining calls look up one group through
 * GetGroup and do nothing, or answer zero or false, when it is null; the volume call with is_music
 * goes to the base's sweeps instead. No state is kept here, as the groups belong to the base.
 */
#include "content/sound/audio_controller.h"

namespace engine {
namespace {

// The enum's value is the position in the base's group list, so the order of StreamGroup must
// match the order of the audio groups in the settings.
int Index(StreamGroup group) { return static_cast<int>(group); }

// One pause of `interval` before each name.
void AddEqualIntervals(AudioHandler& request, size_t names, float interval) {
  // Zero must not become a list of zeros: with any interval set, Start treats even a single name
  // as a queue. The list has one entry per name, pause items included, and AddIntervals ignores
  // the surplus when the request already has its own pauses.
  if (interval > 0) request.AddIntervals(std::vector<float>(names, interval));
}

}  // namespace

PlayingSound AudioController::PlaySound(const std::string& snd_name, StreamGroup group, float volume_override,
                                        bool loop) {
  // A list of one name is looked up directly and gets no intervals. When the lookup finds nothing
  // the request has no clips, and Start answers with an empty sound.
  return Play(std::vector<std::string>{snd_name})
      .Group(Index(group))
      .Volume(volume_override)
      .Loop(loop)
      .Start();
}

PlayingSound AudioController::PlaySound(const std::vector<std::string>& snd_name, StreamGroup group,
                                        float interval, float volume_override, bool loop) {
  AudioHandler request = Play(snd_name);
  request.Group(Index(group)).Volume(volume_override).Loop(loop);
  // This has to come before Start, because a live sound refuses new intervals.
  AddEqualIntervals(request, snd_name.size(), interval);
  return request.Start();
}

PlayingSound AudioController::PlaySound(const AudioClip& clip, StreamGroup group, float volume_override,
                                        bool loop) {
  return Play(std::vector<AudioClip>{clip}).Group(Index(group)).Volume(volume_override).Loop(loop).Start();
}

PlayingSound AudioController::PlaySound(const std::vector<AudioClip>& clips, StreamGroup group,
                                        std::optional<std::vector<float>> intervals, float volume_override,
                                        bool loop) {
  AudioHandler request = Play(clips);
  request.Group(Index(group)).Volume(volume_override).Loop(loop);
  // Entry i is the wait before clip i. Without a list the clips follow one another with no pauses
  // set.
  if (intervals) request.Intervals(std::move(*intervals));
  return request.Start();
}

float AudioController::PlaySound(const AudioClip& clip, AudioSource* custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch, Action on_complete) {
  return Play(std::vector<AudioClip>{clip})
      .Group(Index(group))
      .Volume(volume_override)
      .Loop(loop)
      .Pitch(pitch)
      .OnComplete(std::move(on_complete))
      .Start(custom_src)
      .TimeLeft();
}

float AudioController::PlaySound(const std::string& snd_name, AudioSource* custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch, Action on_complete) {
  // When the name is not found, on_complete is still handed to NextFrameCall by Start, so a caller
  // that waits for it can go on.
  return Play(std::vector<std::string>{snd_name})
      .Group(Index(group))
      .Volume(volume_override)
      .Loop(loop)
      .Pitch(pitch)
      .OnComplete(std::move(on_complete))
      .Start(custom_src)
      .TimeLeft();
}

float AudioController::PlaySound(const std::vector<AudioClip>& clips, AudioSource* custom_src,
                                 StreamGroup group, std::optional<std::vector<float>> intervals,
                                 float volume_override, bool loop, float pitch, Action on_complete) {
  AudioHandler request = Play(clips);
  request.Group(Index(group)).Volume(volume_override).Loop(loop);
  // The list is set before Start, which looks at it to choose between a plain sound and a queue.
  if (intervals) request.Intervals(std::move(*intervals));
  return request.Pitch(pitch).OnComplete(std::move(on_complete)).Start(custom_src).TimeLeft();
}

float AudioController::PlaySound(const std::vector<std::string>& snd_name, AudioSource* custom_src,
                                 StreamGroup group, float interval, float volume_override, bool loop,
                                 float pitch, Action on_complete) {
  AudioHandler request = Play(snd_name);
  request.Group(Index(group))
      .Volume(volume_override)
      .Loop(loop)
      .Pitch(pitch)
      .OnComplete(std::move(on_complete));
  // Added on top of the pauses that Play has read from the names: with an interval of 0.5, "a",
  // "||1", "b" waits 0.5 s before a and 1.5 s before b.
  AddEqualIntervals(request, snd_name.size(), interval);
  return request.Start(custom_src).TimeLeft();
}

AudioStreamContainer* AudioController::GetGroup(StreamGroup group) {
  // Guarded like the base's: a bad group is logged rather than reached through.
  return AudioControllerBase::GetGroup(Index(group));
}

float AudioController::GetGroupVolume(StreamGroup group) {
  const AudioStreamContainer* g = GetGroup(group);
  // Zero also stands for a missing group, so the caller can't tell it from a silent one.
  return g ? g->Volume() : 0;
}

void AudioController::SetStreamsVolume(StreamGroup group, float volume) {
  if (AudioStreamContainer* g = GetGroup(group)) g->SetVolume(volume);
}

void AudioController::SetStreamsVolume(float volume, bool is_music) {
  // The split follows each group's IsMusicLike, not StreamGroup::MUSIC, so one call can reach
  // several groups. The base's save_prefs stays at its default of false.
  if (is_music) {
    SetMusicVolume(volume);
  } else {
    SetSoundsVolume(volume);
  }
}

// The flag is turned round because MuteStreams takes the muted state. Only the MUSIC group is
// touched, even if other groups are music-like.
void AudioController::EnableMusic(bool param) { MuteStreams(StreamGroup::MUSIC, !param, true); }

void AudioController::MuteStreams(StreamGroup group, bool param, bool save_settings) {
  if (AudioStreamContainer* g = GetGroup(group)) g->Mute(param, save_settings);
}

int AudioController::StopSound(const std::string& snd_name, StreamGroup group) {
  AudioStreamContainer* g = GetGroup(group);
  // Zero is also the answer for a missing group.
  return g ? g->StopSound(snd_name) : 0;
}

void AudioController::Release(StreamGroup group) {
  // Stops the group without asking whether it is music-like, unlike ReleaseLeaveMusic.
  if (AudioStreamContainer* g = GetGroup(group)) g->StopSounds();
}

bool AudioController::IsSoundPlaying(const std::string& snd_name, StreamGroup group) {
  AudioStreamContainer* g = GetGroup(group);
  return g && g->IsSoundPlaying(snd_name);
}

}  // namespace engine
