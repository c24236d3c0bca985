#pragma once
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/render/image.h"
#include "engine/render/overlay.h"
#include "engine/video/movie_decoder.h"

namespace engine {

// Plays one film at a time over the whole screen, covering it at any aspect, with its sound through the
// engine's mixer. Meanwhile game time stands still (time scale 0, restored after) and the scene
// is shown no pointers. The film moves by real time, one frame-loop step at a time, so it plays
// and ends alike without a screen.
class MoviePlayer {
 public:
  static MoviePlayer& Get();

  // Starts a film resource ("Videos/oil_drops.mp4"), replacing one already playing (which then
  // raises no completion). A missing or unreadable film answers false at once and changes nothing.
  bool Play(std::string_view path);
  // Ends the film now, as if it had run out.
  void Stop();
  bool IsPlaying() const { return decoder_.IsOpen(); }
  const std::string& PlayingPath() const { return path_; }
  // Raised when a film ends, after time and pointers are given back, so a handler may start another.
  Event<>& Completed() { return completed_; }

  // The frame loop's side: moves the film on by real seconds and ends it once it has run out.
  void Advance(double real_seconds);
  // The drawing step's side: puts the current picture in the overlay's film frame. False, with the
  // overlay untouched, while no film plays. The picture lives until the next call or the film's end.
  bool ShowIn(Overlay& overlay);

  // Ends any film without completion and forgets the handlers.
  void Reset();

 private:
  void End();

  MovieDecoder decoder_;
  std::string path_;
  Image picture_;
  float saved_time_scale_ = 1;
  int sound_stream_ = 0;
  Event<> completed_;
};

}  // namespace engine
