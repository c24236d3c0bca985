#pragma once
#include <optional>
#include <string>
#include <vector>

#include "content/sound/playing_sound.h"
#include "engine/core/ref.h"
#include "engine/sound/audio_clip.h"
#include "framework/core/action.h"

namespace engine {

class AudioSource;

// A fluent play request: the clips, how and where they play, and what to call when they end.
// Start turns it into a playing sound; some settings are refused once it plays, the others go to
// the playing sound.
class AudioHandler {
 public:
  AudioHandler() = default;
  explicit AudioHandler(std::vector<AudioClip> clips) : audio_clips(std::move(clips)) {}

  AudioHandler& Group(int index);
  AudioHandler& Volume(float volume);  // a negative volume becomes 1
  AudioHandler& AllowDuplicate(bool duplicates_allowed);
  AudioHandler& Loop(bool loop);
  bool Loop() const { return loop; }
  AudioHandler& Pitch(float pitch);
  AudioHandler& OnComplete(Action complete_action);
  AudioHandler& IgnorePause(bool ignore_pause);
  // Entry i is the wait in seconds before clip i; an extra last entry, the wait after the last.
  AudioHandler& Intervals(std::vector<float> intervals);
  // Adds entry by entry to a pause list already set, else sets it.
  AudioHandler& AddIntervals(const std::vector<float>& intervals);
  AudioHandler& MixerGroup(std::string mixer_group);

  // On a pooled stream of the group, or on the given source.
  PlayingSound Start();
  PlayingSound Start(AudioSource* source);
  // Seconds of the clips at this pitch with the pauses before them, plus a frame each and 0.1.
  float CalculateFullLength() const;
  bool isSoundStarted() const;
  // Requests keep no record of where they were made, so there is no never-started warning to
  // silence; kept for the callers that ask.
  AudioHandler& DisableWarning() { return *this; }

  bool loop = false;
  float volume = 1;
  int stream_group_id = 0;
  bool duplicates_allowed = true;
  bool ignore_pause = false;
  bool managed_call_stop = true;
  int repeats = 0;  // passes through a queue: -1 endless, 0 or 1 once, n >= 2 n times
  float pitch = 1;
  float start_time = 0;
  std::optional<std::vector<float>> intervals;
  std::string mixer_group;
  std::vector<Action> complete_action;
  std::vector<AudioClip> audio_clips;
  PlayingSound playingSound;

 private:
  bool Refused(const char* setting) const;
};

}  // namespace engine
