#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/tasks/task.h"
#include "framework/core/action.h"

namespace engine {

class AudioStream;

// The handle of a playing sound, a copyable value. It is live while the sound it was made for
// plays and empty for good once that sound stops, even when its stream plays again; an empty
// handle answers every question with a harmless default (lengths 0.1).
class PlayingSound {
 public:
  static constexpr float kEmptyLength = 0.1f;  // seconds, so that a wait on nothing still passes

  PlayingSound() = default;
  // Live when the stream plays; then it stays bound to this sound of the stream.
  explicit PlayingSound(const std::shared_ptr<AudioStream>& stream);
  static const PlayingSound& Empty();

  bool IsLive() const;
  bool IsPlaying() const;
  bool IsSequence() const;
  float Volume() const;
  PlayingSound& Volume(float volume);  // a negative volume becomes 1
  float Pitch() const;
  PlayingSound& Pitch(float pitch);
  PlayingSound& Loop(bool loop);
  int Loops() const;
  PlayingSound& Loops(int repetitions);
  PlayingSound& MixerGroup(std::string mixer_group);
  PlayingSound& OnComplete(Action complete_action);  // on an empty handle: next frame
  PlayingSound& OnStop(Action stop_action);          // on an empty handle: next frame
  PlayingSound& Stop();
  PlayingSound& Stop(float fade_duration);
  PlayingSound& Pause(bool paused);
  float Length() const;
  float TimeLeft() const;
  explicit operator float() const { return TimeLeft(); }
  // Forgets the sound without stopping it; other handles on it stay live.
  void Dispose();

  // A wait for a task: over once the handle is empty and play is not blocked.
  Wait UntilDone() const;

  // Empty handles are equal; live ones when they are on one stream.
  friend bool operator==(const PlayingSound& a, const PlayingSound& b);
  size_t Hash() const;

 private:
  // The stream while this handle's sound plays; with warn, an access after the end is logged.
  AudioStream* Access(bool warn = true) const;

  std::weak_ptr<AudioStream> stream_;
  uint64_t generation_ = 0;
  bool allow_warnings_ = false;
};

}  // namespace engine
