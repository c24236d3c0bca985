/*
 * Reaches a pooled stream through a weak pointer and the generation number the stream had when the
 * handle was made. The methods go through Access, which yields the stream only while both still
 * fit; otherwise they give a default or do nothing. Setters return the handle itself so that calls
 * chain. Completion and stop actions given too late are passed to NextFrameCall, and UntilDone
 * wraps a copy of the handle in a wait.
 */
#include "content/sound/playing_sound.h"

#include <functional>

#include "content/sound/audio_controller_base.h"
#include "content/sound/audio_stream.h"
#include "framework/services/next_frame_call.h"

namespace engine {
namespace {

// Waits while the handle's sound plays, and while new sounds are refused.
class SoundWait : public CustomWait {
 public:
  explicit SoundWait(PlayingSound sound) : sound_(std::move(sound)) {}
  bool KeepWaiting() override { return sound_.IsLive() || !AudioControllerBase::IsValidPlay(); }

 private:
  // A copy, so Dispose on the handle that made the wait does not end it early.
  PlayingSound sound_;
};

}  // namespace

PlayingSound::PlayingSound(const std::shared_ptr<AudioStream>& stream) {
  // A null or idle stream leaves the members at their defaults: an empty handle, and one that logs
  // no warnings, as allow_warnings_ stays false.
  if (!stream || !stream->IsPlaying()) return;
  stream_ = stream;
  generation_ = stream->Generation();
  allow_warnings_ = true;
}

const PlayingSound& PlayingSound::Empty() {
  static const PlayingSound empty;
  return empty;
}

AudioStream* PlayingSound::Access(bool warn) const {
  std::shared_ptr<AudioStream> stream = stream_.lock();
  // The generation tells this sound from a later one on the same stream: a handle made at
  // generation 4 finds nothing once the stream plays at 5. The lock ends with this function, so
  // callers use the raw pointer at once and do not keep it.
  if (stream && stream->IsPlaying() && stream->Generation() == generation_) return stream.get();
  if (warn && allow_warnings_)
    AudioControllerBase::LogMessage("Can not access the stream because it is already completed!");
  return nullptr;
}

bool PlayingSound::IsLive() const { return Access(false) != nullptr; }
bool PlayingSound::IsPlaying() const { return IsLive(); }

bool PlayingSound::IsSequence() const {
  const AudioStream* stream = Access(false);
  return stream && stream->IsSequence();
}

float PlayingSound::Volume() const {
  const AudioStream* stream = Access();
  return stream ? stream->Volume() : 1;
}

PlayingSound& PlayingSound::Volume(float volume) {
  if (AudioStream* stream = Access()) stream->SetVolume(volume < 0 ? 1 : volume);
  return *this;
}

float PlayingSound::Pitch() const {
  const AudioStream* stream = Access();
  return stream ? stream->Pitch() : 1;
}

PlayingSound& PlayingSound::Pitch(float pitch) {
  if (AudioStream* stream = Access()) stream->SetPitch(pitch);
  return *this;
}

// Looping is set as a count: true gives -1 and false gives 0.
PlayingSound& PlayingSound::Loop(bool loop) { return Loops(loop ? -1 : 0); }

int PlayingSound::Loops() const {
  const AudioStream* stream = Access();
  return stream ? stream->Loops() : 0;
}

PlayingSound& PlayingSound::Loops(int repetitions) {
  if (AudioStream* stream = Access()) stream->SetLoops(repetitions);
  return *this;
}

PlayingSound& PlayingSound::MixerGroup(std::string mixer_group) {
  if (AudioStream* stream = Access()) stream->SetOutputMixerGroup(std::move(mixer_group));
  return *this;
}

PlayingSound& PlayingSound::OnComplete(Action complete_action) {
  if (AudioStream* stream = Access()) {
    stream->AddOnComplete(std::move(complete_action));
  } else if (complete_action) {
    // Too late to attach, so the action is queued and not run inside this call; the caller's chain
    // finishes first. An empty action is dropped.
    NextFrameCall::Add(std::move(complete_action));
  }
  return *this;
}

PlayingSound& PlayingSound::OnStop(Action stop_action) {
  if (AudioStream* stream = Access()) {
    stream->AddOnStop(std::move(stop_action));
  } else if (stop_action) {
    NextFrameCall::Add(std::move(stop_action));
  }
  return *this;
}

PlayingSound& PlayingSound::Stop() {
  // Asked without a warning: stopping a sound that has already ended is an ordinary no-op.
  if (AudioStream* stream = Access(false)) stream->Stop();
  return *this;
}

PlayingSound& PlayingSound::Stop(float fade_duration) {
  if (AudioStream* stream = Access(false)) stream->Stop(fade_duration);
  return *this;
}

PlayingSound& PlayingSound::Pause(bool paused) {
  if (AudioStream* stream = Access()) stream->Pause(paused);
  return *this;
}

float PlayingSound::Length() const {
  const AudioStream* stream = Access(false);
  return stream ? stream->GetLength() : kEmptyLength;
}

float PlayingSound::TimeLeft() const {
  const AudioStream* stream = Access();
  return stream ? stream->GetTimeLeft() : kEmptyLength;
}

void PlayingSound::Dispose() {
  // With the weak pointer empty, Access yields null from now on, and clearing the warning flag
  // keeps later calls on this handle from logging.
  stream_.reset();
  generation_ = 0;
  allow_warnings_ = false;
}

Wait PlayingSound::UntilDone() const { return Custom(std::make_shared<SoundWait>(*this)); }

bool operator==(const PlayingSound& a, const PlayingSound& b) {
  // Compares what the handles reach now and not their fields, so two handles on different sounds
  // become equal once both sounds have ended.
  const AudioStream* left = a.Access(false);
  const AudioStream* right = b.Access(false);
  return left == right;
}

// From the stream alone, and alike for every empty handle, so that equal handles hash alike.
size_t PlayingSound::Hash() const { return std::hash<const void*>{}(Access(false)); }

}  // namespace engine
