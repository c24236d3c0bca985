/*
 * Holds the streams of one sound group and applies the group's volume, mute, solo and hand-over
 * rules to them. GetEmpty supplies an idle pooled stream or creates one, and streams on custom
 * sources join the same list until they stop. Volume and mute are read from the settings store at
 * construction and written back only on request. Callbacks from outside are told about stops and
 * asked about playing sounds through a shared counter.
 */
#include "content/sound/audio_stream_container.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/sound/audio_controller_base.h"
#include "engine/application.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/sound/audio_source.h"
#include "framework/core/catched_exception.h"
#include "framework/services/next_frame_call.h"
#include "platform/platform.h"

namespace engine {
namespace {

constexpr const char* kSourcesName = "AudioSources";

platform::SettingsStore& Store() { return Application::GetPlatform().GetSettings(); }

// The streams as they are now: stopping one may start or end others.
std::vector<std::shared_ptr<AudioStream>> Snapshot(
    const std::vector<std::shared_ptr<AudioStream>>& elements) {
  // The copy holds a share of each stream, so UnbindStream can erase from the group's list during
  // a loop without breaking the iteration or destroying the stream in hand.
  return elements;
}

}  // namespace

AudioStreamContainer::AudioStreamContainer(const AudioGroupSettings& group_settings, std::string name)
    : stream_type_name_(std::move(name)),
      group_settings_(group_settings),
      solo_playing_(group_settings.isSoloGroup) {
  // The keys end in the group's name, so a renamed group starts again from volume 1 and unmuted.
  volume_ = Store().GetFloat(settings_volume_pref + stream_type_name_, 1);
  mute_ = Store().GetInt(settings_muted_pref + stream_type_name_, 0) == 1;
  Holder();
}

// Sources on this object are the pooled ones; GetEmpty and the streams compare against it to tell
// them from custom sources. It lives in the persistent scene, so the pool does not go with a scene
// change.
Object& AudioStreamContainer::Holder() {
  if (!src_parent_) {
    src_parent_ = Object::Create(fmt::format("[{}] {}", stream_type_name_, kSourcesName),
                                 World::Get().PersistentScene());
  }
  return *src_parent_;
}

void AudioStreamContainer::Tell(const CounterCallback& callback, const std::string& name,
                                int& counter) const {
  // The counter goes by reference, so the callback can add to it and the caller reads the result.
  // An exception is logged and the caller carries on.
  if (!callback) return;
  try {
    callback(name, counter);
  } catch (...) {
    Utils::LogException(std::current_exception(), "Audio group " + stream_type_name_);
  }
}

int AudioStreamContainer::StopSound(std::string_view snd_name, float fade_duration) {
  if (snd_name.empty()) return 0;
  AudioControllerBase::LogMessage(fmt::format("StopSound {} with fade {}", snd_name, fade_duration));
  int count = 0;
  for (const auto& stream : Snapshot(elements_)) {
    // Searches whole queues, so a queue is stopped even if the named clip is not the one being
    // heard. The count is of stops requested; with a fade those sounds still play on return.
    if (stream->IsPlayingClip(snd_name, true)) {
      stream->Stop(fade_duration);
      ++count;
    }
  }
  Tell(OnStopSound, std::string(snd_name), count);
  return count;
}

bool AudioStreamContainer::IsSoundPlaying(std::string_view snd_name, bool search_in_whole_sequence) {
  if (snd_name.empty()) return false;
  for (const auto& stream : elements_) {
    if (stream->IsPlayingClip(snd_name, search_in_whole_sequence)) return true;
  }
  // Asked only when no stream here matches; a callback answers yes by raising the counter above 0.
  int counter = 0;
  Tell(OnSoundPlayingRequest, std::string(snd_name), counter);
  return counter > 0;
}

void AudioStreamContainer::StopSounds(float fade_duration) {
  int counter = static_cast<int>(elements_.size());
  for (const auto& stream : Snapshot(elements_)) stream->Stop(fade_duration);
  Tell(OnStopSound, {}, counter);
}

void AudioStreamContainer::OnClipBegins(const AudioStream& begun) {
  // Zero or less turns the hand-over off, and also keeps RunHush from dividing by zero.
  if (hand_over_ <= 0) return;
  for (const auto& stream : Snapshot(elements_)) {
    if (stream.get() != &begun && stream->IsSounding()) stream->Hush(hand_over_);
  }
}

void AudioStreamContainer::OnPrepareNewSound() {
  if (!solo_playing_) return;
  int counter = static_cast<int>(elements_.size());
  for (const auto& stream : Snapshot(elements_)) {
    // A sound someone waits on is left to finish, so its completion callbacks still come; Stop
    // would drop them. It then overlaps the new sound.
    if (stream->IsPlaying() && stream->HasCompleteListeners()) {
      --counter;
      AudioControllerBase::LogMessage(
          fmt::format(
              "[{}] Sound {} cannot be stopped due to SOLO playback, as it has listeners for OnComplete.",
              stream_type_name_, stream->GetClipName()),
          true);
    } else {
      stream->Stop(0);
    }
  }
  Tell(OnStopSound, {}, counter);
}

PlayingSound AudioStreamContainer::GetPlaying(std::string_view snd_name) const {
  if (snd_name.empty()) return {};
  for (const auto& stream : elements_) {
    if (stream->IsPlayingClip(snd_name, true)) return PlayingSound(stream);
  }
  return {};
}

std::shared_ptr<AudioStream> AudioStreamContainer::GetEmpty() {
  Object& holder = Holder();
  for (const auto& stream : elements_) {
    // The stream is not reserved: until Play is called on it, a second call returns the same one.
    // Streams on custom sources are passed over even when idle.
    if (stream->IsAttachedTo(holder) && !stream->IsPlaying()) return stream;
  }
  AudioControllerBase::LogMessage("Creating new stream on group " + stream_type_name_);
  return AudioStream::Create(holder.AddComponent<AudioSource>(), *this);
}

void AudioStreamContainer::BindStream(std::shared_ptr<AudioStream> stream) {
  if (stream && std::ranges::find(elements_, stream) == elements_.end())
    elements_.push_back(std::move(stream));
}

void AudioStreamContainer::UnbindStream(const AudioStream* stream) {
  // This may release the last share and destroy the stream, so a caller still using it must hold
  // its own, as Stop does.
  std::erase_if(elements_, [stream](const auto& element) { return element.get() == stream; });
}

void AudioStreamContainer::Mute(bool param, bool save_prefs) {
  mute_ = param;
  if (save_prefs) {
    Store().SetInt(settings_muted_pref + stream_type_name_, param ? 1 : 0);
    NextFrameCall::SavePrefs();
  }
  // Reaches the sources that exist now; Play sets the mute for sounds started later.
  for (const auto& stream : Snapshot(elements_)) {
    if (AudioSource* src = stream->Source()) src->SetMute(param);
  }
  groupMuted.Invoke(param);
}

void AudioStreamContainer::SetVolume(float volume, bool save_prefs) {
  if (save_prefs) {
    Store().SetFloat(settings_volume_pref + stream_type_name_, volume);
    NextFrameCall::SavePrefs();
  }
  // With a multiplier of 0.5 and a volume of 0.8 this is 0.4, and a stream whose own volume is 0.5
  // is set to 0.2. The store and volume_ keep the bare 0.8, so the multiplier is not applied twice
  // after a reload.
  const float effective = group_settings_.volume_multiplier * volume;
  for (const auto& stream : Snapshot(elements_)) {
    if (AudioSource* src = stream->Source()) src->SetVolume(effective * stream->Volume());
  }
  if (OnGroupVolumeChanged) {
    try {
      OnGroupVolumeChanged(effective);
    } catch (...) {
      Utils::LogException(std::current_exception(), "Audio group " + stream_type_name_);
    }
  }
  volume_ = volume;
}

void AudioStreamContainer::SetHandleTimeScale(bool follow) {
  handle_time_scale_ = follow;
  for (const auto& stream : Snapshot(elements_)) {
    // When following is turned off, this removes the last scaled pitch, which FollowTimeScale no
    // longer rewrites.
    if (AudioSource* src = stream->Source()) src->SetPitch(stream->Pitch());
  }
}

}  // namespace engine
