/*
 * Plays one film full screen by driving a MovieDecoder from real time and handing its output to
 * the mixer and the overlay. Play opens the film, stops game time and adds a mixer stream that
 * pulls sound from decoder_; Advance then moves the film clock, and ShowIn copies the due picture
 * into picture_. An open decoder_ is what counts as playing, and End or Reset gives back the time
 * scale and the pointers.
 */
#include "engine/video/movie_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/trace_events.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/sound/sound_system.h"

namespace engine {

MoviePlayer& MoviePlayer::Get() {
  static MoviePlayer player;
  return player;
}

bool MoviePlayer::Play(std::string_view path) {
  auto bytes = Resources::ReadText(path);
  if (!bytes) {
    Log::Warning(fmt::format("film '{}' is missing", path));
    TraceEvents::Missing(path);
    return false;
  }
  // Opened apart from decoder_, so an unreadable film leaves the current one playing.
  MovieDecoder next;
  if (!next.OpenMemory(std::vector<uint8_t>(bytes->begin(), bytes->end()), path)) return false;

  const bool replacing = IsPlaying();
  // The old stream's callback reads decoder_, so it goes before decoder_ is replaced.
  if (replacing) SoundSystem::GetMixer().RemoveStream(sound_stream_);
  decoder_ = std::move(next);
  path_ = std::string(path);
  picture_ = Image();
  // A replacement skips this: the scale is already 0 by then, and saving that would lose the
  // game's own.
  if (!replacing) {
    saved_time_scale_ = Time::Scale();
    Time::SetScale(0);
    Input::Get().SetPointersHeld(true);
  }
  sound_stream_ = SoundSystem::GetMixer().AddStream([this](float* interleaved_stereo, size_t frames) {
    return decoder_.ReadAudio(interleaved_stereo, frames);
  });
  TraceEvents::Movie(path);
  return true;
}

void MoviePlayer::Stop() {
  if (IsPlaying()) End();
}

void MoviePlayer::Advance(double real_seconds) {
  if (!IsPlaying()) return;
  decoder_.Advance(real_seconds);
  if (decoder_.Finished()) End();
}

void MoviePlayer::End() {
  SoundSystem::GetMixer().RemoveStream(sound_stream_);
  sound_stream_ = 0;
  decoder_.Close();
  path_.clear();
  picture_ = Image();
  Time::SetScale(saved_time_scale_);
  Input::Get().SetPointersHeld(false);
  // Raised last, because a handler may call Play, whose new state the lines above would wipe.
  completed_();
}

bool MoviePlayer::ShowIn(Overlay& overlay) {
  if (!IsPlaying()) return false;
  const MovieFrame frame = decoder_.Frame();
  if (!frame.pixels.empty()) {
    const bool resized = picture_.Width() != frame.width || picture_.Height() != frame.height;
    if (resized) picture_ = Image(frame.width, frame.height);
    if (frame.changed || resized) {
      std::memcpy(picture_.MutableData(), frame.pixels.data(), frame.pixels.size());
    }
  }
  // Until the first picture is decoded the screen is plain black.
  if (picture_.Empty()) picture_ = Image(1, 1, Image::Texel(0, 0, 0, 255));
  overlay.full_screen = &picture_;
  overlay.full_screen_aspect = static_cast<float>(picture_.Width()) / static_cast<float>(picture_.Height());
  return true;
}

void MoviePlayer::Reset() {
  if (IsPlaying()) {
    SoundSystem::GetMixer().RemoveStream(sound_stream_);
    Time::SetScale(saved_time_scale_);
    Input::Get().SetPointersHeld(false);
  }
  sound_stream_ = 0;
  decoder_.Close();
  path_.clear();
  picture_ = Image();
  completed_.Clear();
}

}  // namespace engine
