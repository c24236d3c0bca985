#pragma once
#include <vector>

#include "engine/core/event.h"
#include "platform/input.h"

namespace platform {
class Platform;
}

namespace engine {

// The frame loop over one platform. Making an Engine resets every process-wide state, so a
// test can start from nothing in one line.
class Engine {
 public:
  explicit Engine(platform::Platform& platform);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // One whole frame; see Frame() in engine.cpp for its order.
  void Frame();
  // Frames until the application quits.
  void Run();
  bool Running() const;

  // Runs at the very start of every frame, before anything else: the next-frame queue's place.
  Event<>& FrameStart() { return frame_start_; }

 private:
  void HandleDeviceEvents(const std::vector<platform::InputEvent>& events);
  void AdvanceMedia();

  platform::Platform& platform_;
  Event<> frame_start_;
  double fixed_time_ = 0;
  bool minimised_ = false;
};

// Clears every process-wide state of the engine: scenes, tasks, time, input, sound, films, log
// listeners.
void ResetProcessState();

}  // namespace engine
