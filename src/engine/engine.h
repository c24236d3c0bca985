#pragma once
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "platform/input.h"

namespace platform {
class Platform;
}

namespace engine {

class SceneDrawing;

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
  // What puts the scenes on screen; also takes screenshots.
  SceneDrawing& Drawing() { return *drawing_; }

 private:
  void HandleDeviceEvents(const std::vector<platform::InputEvent>& events);
  void AdvanceMedia();
  // After a scene is unloaded: the meshes, sound clips, animation clips and controllers that
  // nothing holds any more are let go.
  void ReleaseUnused();

  platform::Platform& platform_;
  Event<> frame_start_;
  std::unique_ptr<SceneDrawing> drawing_;
  double fixed_time_ = 0;
  bool minimised_ = false;
  bool scene_unloaded_ = false;
};

// Clears every process-wide state: the engine's (scenes, tasks, time, input, sound, films, log
// listeners) and that of every layer above that added its own reset.
void ResetProcessState();
// Layers above the engine hold static state too; each adds its reset once, run after the engine's.
void AddProcessReset(void (*reset)());

}  // namespace engine
