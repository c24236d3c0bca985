#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/sound/playing_sound.h"
#include "engine/core/ref.h"
#include "engine/sound/audio_clip.h"
#include "engine/sound/audio_source.h"
#include "framework/core/action.h"
#include "framework/services/coroutine_handler.h"

namespace engine {

class AudioHandler;
class AudioStreamContainer;
class Object;

// One sound source and what the sound engine keeps about it: playing or paused, own volume and
// pitch, completion callbacks and stop listeners, and the per-frame work that ends a clip, steps
// a clip queue or fades the volume. Each play and each stop starts a new generation, which is how
// handles of an earlier sound know that it is over.
class AudioStream : public std::enable_shared_from_this<AudioStream> {
 public:
  static constexpr const char* kWrongOnCompleteSubscribe =
      "You are trying to add a listener to the OnComplete event, while the sound is in the loop. Under these "
      "conditions, the event will never be triggered.\nYou can use the Onstop event that will be triggered "
      "when "
      "sound is interrupted.\nThe subscription will still be successful if you are confident that you are "
      "doing.";

  // Below this pitch a sound is all but held; lengths are counted at this pitch so they stay finite.
  static constexpr float kSlowestCountedPitch = 0.01f;
  static float CountedPitch(float pitch);

  // Made through the group, which keeps it in its list.
  static std::shared_ptr<AudioStream> Create(AudioSource* source, AudioStreamContainer& container);

  // Single mode plays the first clip; otherwise the clips play as a queue.
  PlayingSound Play(const AudioHandler& handler, bool first_only);
  // Fades out first; never longer than a single clip's time left. Nothing when not playing.
  void Stop(float fade_duration);
  void Stop();
  // The end of the sound: stop listeners first, then the completion callbacks.
  void CompleteStream();
  void Pause(bool pause);
  void SetVolume(float volume);
  void SetPitch(float pitch);
  // -1 loops, 0 or 1 end after this pass; a queue takes any number of passes.
  void SetLoops(int repetitions);
  // The mixer's bus the source is heard through; none routes it to its group's own bus.
  void SetOutputMixerGroup(std::string group);
  // Moves the own volume to the target over the duration, then calls back.
  void SetSmoothVolume(float duration, float target, Action callback);

  // While another line of a group that speaks one at a time begins, this stream's clip fades to
  // silence over `duration` seconds; the stream plays on, and its next clip is heard again.
  void Hush(float duration);
  bool IsSounding() const;                    // a clip is playing now, not a pause between clips
  float Hushed() const { return 1 - hush_; }  // 0 while heard, 1 once hushed

  float GetTimeLeft() const;
  float GetLength() const;
  bool IsSequence() const { return sequence_ != nullptr; }
  bool IsPlayingClip(std::string_view clip_name, bool search_in_whole_sequence) const;
  std::string GetClipName() const;
  bool IsAttachedTo(const Object& object) const;
  void StartSoundStopMonitor();
  void KillSoundStopMonitor();
  void LogClip(std::string_view msg, bool error = false) const;
  explicit operator bool() const { return static_cast<bool>(src_); }

  bool IsPlaying() const { return playing_; }
  uint64_t Generation() const { return generation_; }
  bool HasCompleteListeners() const { return !on_complete_.empty(); }
  float Volume() const { return volume_self_; }
  float Pitch() const { return pitch_self_; }
  int Loops() const;
  void AddOnComplete(Action action);
  // An equal listener already there is not added again.
  void AddOnStop(Action action);
  AudioSource* Source() const { return src_.Get(); }

  AudioStream(AudioSource* source, AudioStreamContainer& container);

 private:
  struct Sequence {
    std::vector<AudioClip> clips;
    std::optional<std::vector<float>> intervals;
    float length = 0;
    int repeats = 0;
  };

  static Task RunSequence(std::shared_ptr<AudioStream> self);
  static Task RunStopMonitor(std::shared_ptr<AudioStream> self);
  static Task RunSourceWatch(std::shared_ptr<AudioStream> self);
  static Task RunHush(std::shared_ptr<AudioStream> self, float duration);
  static Task RunFade(std::shared_ptr<AudioStream> self, float duration, float target, Action callback);
  // The source has run out of its clip (a paused source has not).
  bool ClipEnded() const;
  void FollowTimeScale();
  void StartClip(const AudioClip& clip);
  float EffectiveSourcePitch() const;
  void ApplyVolume();
  void StopTask(CoroutineHandler::Handle& task);
  // Kept here too, so that a sound whose source is gone still knows whether it loops.
  void SetSourceLoop(bool loop);

  Ref<AudioSource> src_;
  AudioStreamContainer* container_;
  bool playing_ = false;
  bool paused_ = false;
  bool mute_self_ = false;
  float volume_self_ = 1;
  float pitch_self_ = 1;
  bool ignore_pause_ = false;
  bool source_loops_ = false;
  std::string mixer_group_;
  std::optional<AudioClip> clip_;
  std::vector<Action> on_complete_;
  std::vector<Action> on_stop_;
  std::unique_ptr<Sequence> sequence_;
  CoroutineHandler::Handle sequence_task_ = 0;
  CoroutineHandler::Handle sound_stop_monitor_ = 0;
  CoroutineHandler::Handle smooth_volume_change_action_ = 0;
  CoroutineHandler::Handle hush_task_ = 0;
  float hush_ = 1;                             // the share of the volume left to the current clip
  CoroutineHandler::Handle source_watch_ = 0;  // only for a custom source
  uint64_t generation_ = 1;
};

}  // namespace engine
