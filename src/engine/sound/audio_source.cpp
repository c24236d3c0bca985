/*
 * Keeps the settings of one sound and mirrors them onto a single mixer voice. Setters such as
 * SetVolume store the value first and then pass it to the voice; the mixer ignores a stale handle,
 * so changes made while stopped wait in the fields until Play gathers them through Settings. A
 * start time set while stopped is held here, since there is no voice to carry it.
 */
#include "engine/sound/audio_source.h"

#include <algorithm>

#include "engine/sound/audio_clips.h"
#include "engine/sound/sound_system.h"

namespace engine {
namespace {

float Clamped(float value, float high) { return value > 0 ? std::min(value, high) : 0.0f; }

}  // namespace

void AudioSource::SetClip(std::string path) {
  // The same path keeps the clip already loaded; a new one drops it so that Play loads again.
  if (path != clip_path_ || !clip_) clip_.reset();
  clip_path_ = std::move(path);
}

void AudioSource::SetClip(const AudioClip& clip) {
  clip_ = clip;
  clip_path_.clear();
}

// The bus is looked up by name for each play, as its id belongs to one mixer and SetOutput may
// have replaced that.
Mixer::VoiceSettings AudioSource::Settings() const {
  return {.volume = volume_,
          .pitch = pitch_,
          .muted = mute_,
          .loop = loop_,
          .paused = false,
          .ignore_listener_pause = ignore_listener_pause_,
          .bus = SoundSystem::GetMixer().Bus(output_bus_)};
}

void AudioSource::Play() {
  Mixer& mixer = SoundSystem::GetMixer();
  mixer.Stop(voice_);
  // Cleared first, so that a clip that fails to load leaves the source finished and not paused.
  voice_ = {};
  paused_ = false;
  if (!clip_ && !clip_path_.empty()) clip_ = AudioClips::Get().Load(clip_path_);
  if (!clip_) return;
  voice_ = mixer.Play(*clip_, Settings());
  if (start_time_ > 0) mixer.SetPosition(voice_, start_time_);
  // Used once: after SetPlaybackTime(2) the first Play begins at 2 s, the next at 0.
  start_time_ = 0;
}

void AudioSource::Stop() {
  SoundSystem::GetMixer().Stop(voice_);
  voice_ = {};
  paused_ = false;
  start_time_ = 0;
}

void AudioSource::Pause() {
  // Without a live voice there is nothing to hold, and paused_ would report a pause that never
  // took place.
  if (SoundSystem::GetMixer().IsFinished(voice_)) return;
  paused_ = true;
  SoundSystem::GetMixer().Pause(voice_);
}

void AudioSource::UnPause() {
  paused_ = false;
  SoundSystem::GetMixer().Resume(voice_);
}

bool AudioSource::IsFinished() const { return SoundSystem::GetMixer().IsFinished(voice_); }

bool AudioSource::IsPlaying() const { return SoundSystem::GetMixer().IsPlaying(voice_); }

double AudioSource::PlaybackTime() const {
  const Mixer& mixer = SoundSystem::GetMixer();
  return mixer.IsFinished(voice_) ? start_time_ : mixer.Position(voice_);
}

void AudioSource::SetPlaybackTime(double seconds) {
  Mixer& mixer = SoundSystem::GetMixer();
  if (mixer.IsFinished(voice_)) {
    start_time_ = std::max(seconds, 0.0);
  } else {
    mixer.SetPosition(voice_, seconds);
  }
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamped(volume, 1);
  SoundSystem::GetMixer().SetVolume(voice_, volume_);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  SoundSystem::GetMixer().SetMuted(voice_, mute_);
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = Clamped(pitch, kMaxPitch);
  SoundSystem::GetMixer().SetPitch(voice_, pitch_);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  SoundSystem::GetMixer().SetLoop(voice_, loop_);
}

void AudioSource::SetIgnoreListenerPause(bool ignore) {
  ignore_listener_pause_ = ignore;
  SoundSystem::GetMixer().SetIgnoreListenerPause(voice_, ignore);
}

void AudioSource::SetOutputBus(std::string bus) {
  output_bus_ = std::move(bus);
  Mixer& mixer = SoundSystem::GetMixer();
  mixer.SetBus(voice_, mixer.Bus(output_bus_));
}

void AudioSource::OnCreate() {
  // Scene data sets the fields directly; hold them to the same ranges as the setters.
  volume_ = Clamped(volume_, 1);
  pitch_ = Clamped(pitch_, kMaxPitch);
}

void AudioSource::OnEnable() {
  if (play_on_enable_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
