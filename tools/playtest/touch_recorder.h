#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/input.h"

namespace engine {

// The fingers and the back key of a scripted run, written for a replay on a real screen: one JSON
// line for each scene that becomes active, {"kind":"scene","name":"MainMenu","t":0.583}, and one
// for each input event after it, {"kind":"touch","name":"down","t":1.25,"x":640,"y":360,"pointer":0}
// or {"kind":"key","name":"back down","t":0.5}, where t counts from that scene becoming active, so
// that a replayer can wait for each scene before the moves that follow it. Points are pixels from
// the bottom left. Other input (pauses, typed text, tilt) is not written.
class TouchRecorder {
 public:
  // Empty when the file could not be opened for writing.
  explicit TouchRecorder(const std::string& path);
  ~TouchRecorder();
  TouchRecorder(const TouchRecorder&) = delete;
  TouchRecorder& operator=(const TouchRecorder&) = delete;

  bool IsOpen() const { return out_ != nullptr; }
  void SceneBecameActive(std::string_view name, double seconds);
  void Input(const platform::InputEvent& e, double seconds);

 private:
  std::FILE* out_ = nullptr;
  double scene_seconds_ = 0;
};

}  // namespace engine
