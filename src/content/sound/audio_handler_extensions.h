#pragma once
#include <string>
#include <vector>

#include "content/sound/audio_controller_base.h"
#include "content/sound/audio_handler.h"
#include "content/sound/stream_group.h"

namespace engine::AudioHandlerExtensions {

// Play requests in the game's terms: groups by StreamGroup, setters with the game's defaults.

// Null, and logged, for a group outside the settings.
inline AudioStreamContainer* Container(StreamGroup type) {
  return AudioControllerBase::GetGroup(static_cast<int>(type));
}
inline AudioHandler& SetGroup(AudioHandler& handler, StreamGroup group = StreamGroup::FX) {
  return handler.Group(static_cast<int>(group));
}
inline AudioHandler& SetVolume(AudioHandler& handler, float volume = 1) { return handler.Volume(volume); }
inline AudioHandler& SetLoop(AudioHandler& handler, bool loop = false) { return handler.Loop(loop); }
inline AudioHandler& SetPitch(AudioHandler& handler, float pitch = 1) { return handler.Pitch(pitch); }
inline AudioHandler& SetIgnorePause(AudioHandler& handler, bool ignore_pause = false) {
  return handler.IgnorePause(ignore_pause);
}
inline AudioHandler& SetIntervals(AudioHandler& handler, std::vector<float> intervals) {
  return handler.Intervals(std::move(intervals));
}
inline AudioHandler& SetMixerGroup(AudioHandler& handler, std::string mixer_group) {
  return handler.MixerGroup(std::move(mixer_group));
}

}  // namespace engine::AudioHandlerExtensions
