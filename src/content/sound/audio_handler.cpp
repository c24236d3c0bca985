/*
 * Gathers the settings of one sound request and starts it. Until a sound is live the setters write
 * fields; afterwards some pass the change on to the playing sound, and the others are refused with
 * a logged error. Start ends in one of four ways: no clips, refused by the gate or a bad group,
 * joined to a sound already playing, or played on a stream that is given this handler.
 */
#include "content/sound/audio_handler.h"

#include "content/sound/audio_controller_base.h"
#include "content/sound/audio_stream.h"
#include "content/sound/audio_stream_container.h"
#include "content/sound/sound_lookup.h"
#include "engine/core/time.h"
#include "framework/services/next_frame_call.h"

namespace engine {

bool AudioHandler::isSoundStarted() const { return playingSound.IsLive(); }

// Only a live sound blocks a change, so once it is no longer live the handler can be set up and
// started again.
bool AudioHandler::Refused(const char* setting) const {
  if (!isSoundStarted()) return false;
  AudioControllerBase::LogMessage(std::string("Can't be changed ") + setting + " after start", true);
  return true;
}

AudioHandler& AudioHandler::Group(int index) {
  if (!Refused("Group")) stream_group_id = index;
  return *this;
}

AudioHandler& AudioHandler::Volume(float value) {
  // A negative volume stands for the full one, so -1 plays at 1.
  if (value < 0) value = 1;
  if (isSoundStarted()) {
    playingSound.Volume(value);
  } else {
    volume = value;
  }
  return *this;
}

AudioHandler& AudioHandler::AllowDuplicate(bool allowed) {
  if (!Refused("AllowDuplicate")) duplicates_allowed = allowed;
  return *this;
}

AudioHandler& AudioHandler::Loop(bool value) {
  if (isSoundStarted()) {
    playingSound.Loop(value);
  } else {
    loop = value;
    // A looping request has -1 repeats, which does not pass the repeats > 1 test in Start, so one
    // looping clip remains a plain sound.
    repeats = value ? -1 : 0;
  }
  return *this;
}

AudioHandler& AudioHandler::Pitch(float value) {
  if (isSoundStarted()) {
    playingSound.Pitch(value);
  } else {
    pitch = value;
  }
  return *this;
}

AudioHandler& AudioHandler::OnComplete(Action action) {
  if (isSoundStarted()) {
    playingSound.OnComplete(std::move(action));
  } else if (action) {
    complete_action.push_back(std::move(action));
  }
  return *this;
}

AudioHandler& AudioHandler::IgnorePause(bool value) {
  if (!Refused("Ignore Pause")) ignore_pause = value;
  return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> value) {
  if (!Refused("Intervals")) intervals = std::move(value);
  return *this;
}

AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& added) {
  if (added.empty() || Refused("Intervals")) return *this;
  // Adds entry by entry over the shorter list: 0 and 1.5 plus three times 0.5 gives 0.5 and 2, and
  // the third entry is dropped.
  if (intervals && !intervals->empty()) {
    for (size_t i = 0; i < std::min(intervals->size(), added.size()); ++i) (*intervals)[i] += added[i];
  } else {
    intervals = added;
  }
  return *this;
}

AudioHandler& AudioHandler::MixerGroup(std::string group) {
  if (isSoundStarted()) {
    playingSound.MixerGroup(std::move(group));
  } else {
    mixer_group = std::move(group);
  }
  return *this;
}

PlayingSound AudioHandler::Start() { return Start(nullptr); }

PlayingSound AudioHandler::Start(AudioSource* source) {
  if (audio_clips.empty()) {
    // With nothing to play, the completion calls still go out, but through NextFrameCall and not
    // from inside Start.
    for (Action& action : complete_action) NextFrameCall::Add(std::move(action));
    complete_action.clear();
    playingSound = PlayingSound::Empty();
    return playingSound;
  }
  // The gate is asked first, so a closed one doesn't touch the group or log a bad index.
  AudioStreamContainer* group =
      AudioControllerBase::IsValidPlay() ? AudioControllerBase::GetGroup(stream_group_id) : nullptr;
  if (!group) {
    playingSound = PlayingSound::Empty();
    return playingSound;
  }
  if (!duplicates_allowed) {
    // Only the first clip's name is compared, for a queue as well.
    PlayingSound playing = group->GetPlaying(SoundLookup::SoundName(audio_clips.front()));
    if (playing.IsLive()) {
      // The completion calls join the sound that is already running, which then takes over this
      // request's volume, pitch, mixer group and looping.
      for (Action& action : complete_action) playing.OnComplete(std::move(action));
      complete_action.clear();
      playing.Volume(volume).Pitch(pitch).MixerGroup(mixer_group);
      playing.Loops(playing.IsSequence() ? repeats : (loop ? -1 : 0));
      playingSound = playing;
      return playingSound;
    }
  }
  group->OnPrepareNewSound();
  std::shared_ptr<AudioStream> stream = source ? AudioStream::Create(source, *group) : group->GetEmpty();
  // One clip with an interval counts as a queue, even when the interval is zero; one clip without
  // intervals does not.
  const bool queue = audio_clips.size() > 1 || repeats > 1 || (intervals && !intervals->empty());
  playingSound = stream->Play(*this, !queue);
  // Cleared after the stream has been given the handler, so a second Start doesn't pass the same
  // calls on again.
  complete_action.clear();
  return playingSound;
}

float AudioHandler::CalculateFullLength() const {
  float total = PlayingSound::kEmptyLength;
  float pending = 0;
  for (size_t i = 0; i < audio_clips.size(); ++i) {
    if (intervals && i < intervals->size()) pending += (*intervals)[i];
    // The clip's length is divided by the counted pitch, and one frame is added per clip. Two
    // clips of 2 s with intervals 0 and 1, a counted pitch of 1 and a frame of 0.02 s add 2.02 and
    // 3.02 to kEmptyLength. Loops and repeats are not counted.
    total += pending + static_cast<float>(audio_clips[i].LengthSeconds()) / AudioStream::CountedPitch(pitch) +
             Time::Delta();
    pending = 0;
  }
  return total + pending;
}

}  // namespace engine
