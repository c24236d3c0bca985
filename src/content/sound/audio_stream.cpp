/*
 * Plays one clip or a queue of clips on an audio source, follows the sound frame by frame and
 * reports its end. Play clears what ran before, applies the request's settings and starts the
 * tasks; the stop monitor or the queue task notices the end and calls CompleteStream, which runs
 * Stop and then the completion callbacks. A task that ends the stream zeroes its own handle first,
 * so that Stop does not try to stop the task it is running in. The volume sent to the source is
 * the product of the group's multiplier, the stream's own volume and the hush share.
 */
#include "content/sound/audio_stream.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "content/sound/audio_controller_base.h"
#include "content/sound/audio_handler.h"
#include "content/sound/audio_stream_container.h"
#include "content/sound/sound_lookup.h"
#include "engine/core/time.h"
#include "engine/core/trace_events.h"
#include "engine/scene/object.h"
#include "engine/tasks/scheduler.h"
#include "framework/core/catched_exception.h"
#include "framework/utility/list_text.h"

namespace engine {
namespace {

constexpr const char* kSourceType = "AudioSource";

bool Running(CoroutineHandler::Handle task) { return task != 0 && TaskScheduler::Get().IsRunning(task); }

bool SameName(std::string_view a, std::string_view b) {
  // Ignores letter case, but the lengths must match too, so a prefix of a name is no match.
  return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// Calls each action once, in order; one that throws is logged and the rest still run.
void CallAll(const std::vector<Action>& actions, std::string_view prefix) {
  for (const Action& action : actions) {
    try {
      action();
    } catch (...) {
      Utils::LogException(std::current_exception(), prefix);
    }
  }
}

}  // namespace

// The sign is dropped because backward playback takes just as long: -2 counts as 2. A pitch of 0
// counts as 0.01, so a 3 second clip is reported as 300 seconds rather than dividing by zero.
float AudioStream::CountedPitch(float pitch) { return std::max(std::fabs(pitch), kSlowestCountedPitch); }

std::shared_ptr<AudioStream> AudioStream::Create(AudioSource* source, AudioStreamContainer& container) {
  // The stream must be owned by a shared_ptr before it plays, since Play and the tasks call
  // shared_from_this.
  auto stream = std::make_shared<AudioStream>(source, container);
  container.BindStream(stream);
  return stream;
}

// The group is kept as a plain pointer and has to outlive the stream. A null source is accepted
// here; Play then logs it and returns an empty handle.
AudioStream::AudioStream(AudioSource* source, AudioStreamContainer& container)
    : src_(source), container_(&container) {
  if (source) source->SetPlayOnEnable(false);
}

PlayingSound AudioStream::Play(const AudioHandler& handler, bool first_only) {
  AudioSource* src = src_.Get();
  if (!src) {
    AudioControllerBase::LogMessage(fmt::format("Play is called on null {}", kSourceType), true);
    return PlayingSound::Empty();
  }
  // A sound still running on this stream ends quietly: its handles empty, its work stops.
  StopTask(sequence_task_);
  StopTask(sound_stop_monitor_);
  StopTask(smooth_volume_change_action_);
  StopTask(source_watch_);
  StopTask(hush_task_);
  hush_ = 1;
  // Neither the stop listeners nor the completion callbacks of the earlier sound are called on
  // this path; both lists are replaced below.
  sequence_.reset();
  ++generation_;

  on_complete_ = handler.complete_action;
  on_stop_.clear();

  // Must be set before SetPitch, which reads it to decide whether the time scale applies.
  ignore_pause_ = handler.ignore_pause;
  src->SetIgnoreListenerPause(handler.ignore_pause);
  SetOutputMixerGroup(handler.mixer_group);
  SetPitch(handler.pitch);
  src->SetMute(container_->IsMuted());
  mute_self_ = false;
  playing_ = true;
  paused_ = false;
  SetVolume(handler.volume);

  if (first_only) {
    SetSourceLoop(handler.loop);
    // Needs at least one clip in the request; front() on an empty list is undefined.
    StartClip(handler.audio_clips.front());
    // A looping clip has no end to wait for. If SetLoops ends the loop later, it starts the
    // monitor then.
    if (!handler.loop) StartSoundStopMonitor();
    LogClip("Play");
  } else {
    SetSourceLoop(false);
    // The clips and pauses are copied, so the request may change or go away while the queue plays.
    // The length is worked out once, and a later change of pitch does not alter it.
    sequence_ = std::make_unique<Sequence>(
        Sequence{handler.audio_clips, handler.intervals, handler.CalculateFullLength(), handler.repeats});
    std::vector<std::string> names;
    for (const AudioClip& clip : handler.audio_clips) names.push_back(SoundLookup::SoundName(clip));
    AudioControllerBase::LogMessage(fmt::format("Playing sequence {}", Utils::ConvertToString(names)));
    sequence_task_ = CoroutineHandler::Start(RunSequence(shared_from_this()), false);
  }
  // Pooled sources sit on the group's holder object; a source on another object is a custom one,
  // and its owner may destroy it mid-sound.
  if (&src->GetObject() != &container_->Holder())
    source_watch_ = CoroutineHandler::Start(RunSourceWatch(shared_from_this()), false);
  return PlayingSound(shared_from_this());
}

void AudioStream::StartClip(const AudioClip& clip) {
  AudioSource* src = src_.Get();
  if (!src) return;
  clip_ = clip;
  // A hush lasts for one clip only. The running fade is stopped first, or it would go on lowering
  // the new clip.
  if (hush_ != 1) {
    StopTask(hush_task_);
    hush_ = 1;
    ApplyVolume();
  }
  src->SetClip(clip);
  src->Play();
  // A queue's wait between clips can run out while the stream is paused. The next clip is then
  // started and held at once, so that UnPause finds it ready.
  if (paused_) src->Pause();
  TraceEvents::Sound(SoundLookup::SoundName(clip), container_->Name());
  container_->OnClipBegins(*this);
}

bool AudioStream::IsSounding() const {
  const AudioSource* src = src_.Get();
  return playing_ && src && src->IsPlaying();
}

void AudioStream::Hush(float duration) {
  // A fade under way keeps its pace when asked again, and a clip already silent needs none.
  if (hush_task_ || hush_ == 0) return;
  hush_task_ = CoroutineHandler::Start(RunHush(shared_from_this(), duration), false);
}

Task AudioStream::RunHush(std::shared_ptr<AudioStream> self, float duration) {
  while (self->hush_ > 0) {
    // The share falls in a straight line whatever the own volume: with a duration of 0.5, a frame
    // of 0.1 seconds takes off 0.2. Sounds that ignore the pause use unscaled time, so they fade
    // even at time scale 0.
    const float step = (self->ignore_pause_ ? Time::UnscaledDelta() : Time::Delta()) / duration;
    self->hush_ = std::max(self->hush_ - step, 0.0f);
    self->ApplyVolume();
    co_await NextFrame();
  }
  self->hush_task_ = 0;
}

bool AudioStream::ClipEnded() const {
  const AudioSource* src = src_.Get();
  // A missing source counts as ended, so the monitor or the queue moves on instead of waiting for
  // ever.
  return !src || src->IsFinished();
}

void AudioStream::FollowTimeScale() {
  if (AudioSource* src = src_.Get(); src && container_->HandleTimeScale() && !ignore_pause_) {
    // The source gets the product while pitch_self_ keeps the unscaled value: pitch 1.2 at time
    // scale 0.5 plays at 0.6. Writing the product back would compound it every frame.
    src->SetPitch(pitch_self_ * Time::Scale());
  }
}

Task AudioStream::RunStopMonitor(std::shared_ptr<AudioStream> self) {
  while (true) {
    self->FollowTimeScale();
    if (self->ClipEnded()) break;
    co_await NextFrame();
  }
  self->sound_stop_monitor_ = 0;
  self->CompleteStream();
}

Task AudioStream::RunSequence(std::shared_ptr<AudioStream> self) {
  size_t index = 0;
  bool delay_now = true;
  while (self->sequence_) {
    Sequence& sequence = *self->sequence_;
    // delay_now makes each wait happen once per index. Two clips with three intervals run wait 0,
    // clip 0, wait 1, clip 1, wait 2, end; the last wait works because index 2 is still inside the
    // intervals.
    if (delay_now && sequence.intervals && index < sequence.intervals->size()) {
      const float pause = (*sequence.intervals)[index];
      delay_now = false;
      co_await (self->ignore_pause_ ? RealSeconds(pause) : Seconds(pause));
    } else if (index < sequence.clips.size()) {
      self->StartClip(sequence.clips[index]);
      delay_now = true;
      ++index;
      // Gives the source a frame before ClipEnded is first asked about the new clip.
      co_await NextFrame();
      while (!self->ClipEnded()) {
        self->FollowTimeScale();
        co_await NextFrame();
      }
    } else if (sequence.repeats == 0 || sequence.repeats == 1) {
      self->sequence_task_ = 0;
      self->CompleteStream();
      co_return;
    } else {
      delay_now = true;
      // With repeats at 3 the passes leave 2, then 1, and the queue ends after the third. An
      // endless -1 only moves further below zero, so it does not meet the 0 or 1 test.
      --sequence.repeats;
      index = 0;
    }
  }
}

Task AudioStream::RunSourceWatch(std::shared_ptr<AudioStream> self) {
  // A custom source can be destroyed under its sound. A sound that ends by itself then ends as it
  // would have; one without end would stay playing for ever with nothing to hear.
  while (self->src_ || self->Loops() >= 0) co_await NextFrame();
  self->source_watch_ = 0;
  self->Stop();
}

void AudioStream::StopTask(CoroutineHandler::Handle& task) {
  if (task != 0) CoroutineHandler::Stop(task);
  task = 0;
}

void AudioStream::Stop(float fade_duration) {
  if (!playing_) return;  // a fade meant for an earlier sound must not reach the next one
  AudioSource* src = src_.Get();
  if (!src) {
    Stop();
    return;
  }
  // A fade of 2 seconds with 0.5 left becomes 0.5, so the fade does not outlast the clip. For a
  // queue the limit is its whole calculated length.
  if (!src->Loop()) fade_duration = std::min(fade_duration, GetTimeLeft());
  const uint64_t generation = generation_;
  std::weak_ptr<AudioStream> weak = weak_from_this();
  // The callback holds only a weak pointer and the generation, so it neither keeps the stream
  // alive nor stops a sound begun after this call. With a fade of 0 it runs before SetSmoothVolume
  // returns.
  SetSmoothVolume(fade_duration, 0, [weak, generation] {
    if (auto self = weak.lock(); self && self->generation_ == generation) self->Stop();
  });
}

void AudioStream::Stop() {
  if (!playing_) return;
  // Its group may hold the last share of a stream on a custom source, and lets it go below.
  const std::shared_ptr<AudioStream> keep = shared_from_this();
  StopTask(smooth_volume_change_action_);
  StopTask(sequence_task_);
  StopTask(source_watch_);
  sequence_.reset();
  if (AudioSource* src = src_.Get(); !src || &src->GetObject() != &container_->Holder()) {
    // A pooled stream stays in the list for reuse; one on a custom or vanished source is dropped.
    container_->UnbindStream(this);
  }
  KillSoundStopMonitor();
  playing_ = false;
  paused_ = false;
  ++generation_;
  if (AudioSource* src = src_.Get()) {
    LogClip("Stopped");
    src->Stop();
  } else {
    AudioControllerBase::LogMessage(fmt::format("Stop is called on null {}", kSourceType));
  }
  clip_.reset();
  on_complete_.clear();
  // The listeners are moved out and called last, when the stream is already idle, so a listener
  // may start a new sound on it without its settings being overwritten here.
  const std::vector<Action> listeners = std::exchange(on_stop_, {});
  CallAll(listeners, "SafeEvent");
}

void AudioStream::CompleteStream() {
  if (!playing_) return;
  // Taken out before Stop, which clears on_complete_. That clearing is also why an interrupted
  // sound makes no completion call.
  const std::vector<Action> callbacks = std::exchange(on_complete_, {});
  LogClip("Completed");
  const std::shared_ptr<AudioStream> keep = shared_from_this();  // through the stop below
  Stop();
  CallAll(callbacks, "Audio On Complete");
}

void AudioStream::Pause(bool pause) {
  AudioSource* src = src_.Get();
  if (!src) {
    AudioControllerBase::LogMessage(fmt::format("Pause is called on null {}", kSourceType), true);
    return;
  }
  if (!playing_) {
    AudioControllerBase::LogMessage("Pause is called on non-playing AudioStream", true);
    return;
  }
  if (pause == paused_) return;
  paused_ = pause;
  if (pause) {
    src->Pause();
  } else {
    src->UnPause();
  }
}

void AudioStream::SetOutputMixerGroup(std::string group) {
  mixer_group_ = std::move(group);
  if (AudioSource* src = src_.Get())
    src->SetOutputBus(mixer_group_.empty() ? container_->Name() : mixer_group_);
}

void AudioStream::ApplyVolume() {
  if (AudioSource* src = src_.Get())
    src->SetVolume(container_->VolumeMultiplierForStreams() * volume_self_ * hush_);
}

void AudioStream::SetVolume(float volume) {
  volume_self_ = volume;
  ApplyVolume();
}

float AudioStream::EffectiveSourcePitch() const {
  return container_->HandleTimeScale() && !ignore_pause_ ? pitch_self_ * Time::Scale() : pitch_self_;
}

void AudioStream::SetPitch(float pitch) {
  pitch_self_ = pitch;
  if (AudioSource* src = src_.Get()) src->SetPitch(EffectiveSourcePitch());
}

void AudioStream::SetLoops(int repetitions) {
  if (sequence_) {
    SetSourceLoop(false);
    sequence_->repeats = repetitions;
  } else if (repetitions == 0 || repetitions == 1) {
    SetSourceLoop(false);
    // A looping single sound was started without a monitor; without one now, its end would go
    // unnoticed and CompleteStream would not run.
    if (playing_) StartSoundStopMonitor();
  } else if (repetitions >= 2) {
    SetSourceLoop(false);
    LogClip(
        "Set repetitions not supported for started single play. Try set number of repetitions before Start "
        "playback.",
        true);
  } else {
    SetSourceLoop(true);
    KillSoundStopMonitor();
  }
}

void AudioStream::SetSourceLoop(bool loop) {
  source_loops_ = loop;
  if (AudioSource* src = src_.Get()) src->SetLoop(loop);
}

int AudioStream::Loops() const {
  // For a queue this is what is left, counting the current pass: 3 reads as 2 during the second
  // pass. Endless queues give any negative number, not just -1.
  if (sequence_) return sequence_->repeats;
  return source_loops_ ? -1 : 0;
}

void AudioStream::SetSmoothVolume(float duration, float target, Action callback) {
  // A fade that is replaced is dropped together with its callback.
  StopTask(smooth_volume_change_action_);
  if (duration > 0) {
    smooth_volume_change_action_ = CoroutineHandler::Start(
        RunFade(shared_from_this(), duration, std::clamp(target, 0.0f, 1.0f), callback), false);
    return;
  }
  SetVolume(target);
  if (callback) callback();
}

Task AudioStream::RunFade(std::shared_ptr<AudioStream> self, float duration, float target, Action callback) {
  const float speed = std::fabs(self->volume_self_ - target) / duration;  // volume per second
  while (self->volume_self_ != target) {
    const float step = speed * (self->ignore_pause_ ? Time::UnscaledDelta() : Time::Delta());
    const float volume = self->volume_self_;
    // Moving from 1 to 0.25 over 3 seconds gives a speed of 0.25, so a 0.1 second frame takes off
    // 0.025. The min and max land exactly on the target, which the loop's != test needs in order
    // to end.
    self->SetVolume(volume < target ? std::min(volume + step, target) : std::max(volume - step, target));
    co_await NextFrame();
  }
  self->smooth_volume_change_action_ = 0;
  if (callback) callback();
}

float AudioStream::GetTimeLeft() const {
  if (!playing_) return PlayingSound::kEmptyLength;
  if (sequence_) return sequence_->length;
  const AudioSource* src = src_.Get();
  if (!clip_ || !src) return 0;
  // A 10 second clip at 4 seconds leaves 6, which at pitch 1.5 is 4 seconds of real playing.
  const double left = clip_->LengthSeconds() - src->PlaybackTime();
  return static_cast<float>(std::max(left, 0.0) / CountedPitch(pitch_self_));
}

float AudioStream::GetLength() const {
  if (sequence_) return sequence_->length;
  if (!clip_) return 0;
  return static_cast<float>(clip_->LengthSeconds() / CountedPitch(pitch_self_));
}

bool AudioStream::IsPlayingClip(std::string_view clip_name, bool search_in_whole_sequence) const {
  if (!playing_) return false;
  if (search_in_whole_sequence && sequence_) {
    return std::ranges::any_of(sequence_->clips, [&](const AudioClip& clip) {
      return SameName(SoundLookup::SoundName(clip), clip_name);
    });
  }
  return clip_ && SameName(SoundLookup::SoundName(*clip_), clip_name);
}

std::string AudioStream::GetClipName() const {
  return clip_ ? SoundLookup::SoundName(*clip_) : std::string();
}

bool AudioStream::IsAttachedTo(const Object& object) const {
  const AudioSource* src = src_.Get();
  return src && &src->GetObject() == &object;
}

void AudioStream::StartSoundStopMonitor() {
  if (Running(sound_stop_monitor_)) return;
  sound_stop_monitor_ = CoroutineHandler::Start(RunStopMonitor(shared_from_this()), false);
}

void AudioStream::KillSoundStopMonitor() { StopTask(sound_stop_monitor_); }

void AudioStream::AddOnComplete(Action action) {
  // Unlike stop listeners, equal callbacks are kept, so one added twice is called twice.
  if (action) on_complete_.push_back(std::move(action));
}

void AudioStream::AddOnStop(Action action) {
  if (action && std::ranges::find(on_stop_, action) == on_stop_.end()) on_stop_.push_back(std::move(action));
}

void AudioStream::LogClip(std::string_view msg, bool error) const {
  const AudioSource* src = src_.Get();
  const std::string line = fmt::format(
      "Audio: {} [{}] {}", src ? src->GetObject().Name() : "source is missing", GetClipName(), msg);
  AudioControllerBase::LogMessage(line, error);
}

}  // namespace engine
