#pragma once
#include <string>

#include "engine/video/movie_writer.h"

namespace platform {
class SimulatedPlatform;
}

namespace engine {

class SceneDrawing;

// Films a scripted run: every frame's picture at the run's size and rate, drawn without
// multisampling for speed, and the sound the game gave the device, padded with silence to the
// picture's length when the file is closed.
class FilmRecorder {
 public:
  // The device must record its sound. False with a reason when no GL driver can be had or the
  // file cannot be written.
  bool Open(const std::string& path, platform::SimulatedPlatform& device, SceneDrawing& drawing, int width,
            int height, std::string& error);
  bool IsOpen() const { return writer_.IsOpen(); }
  // After each frame of the game.
  void Capture();
  // Finishes the file; false when anything failed along the way.
  bool Close();

 private:
  void WriteSound();

  MovieWriter writer_;
  platform::SimulatedPlatform* device_ = nullptr;
  SceneDrawing* drawing_ = nullptr;
  int width_ = 0, height_ = 0;
  size_t samples_written_ = 0;  // of the device's recording, interleaved
  bool failed_ = false;
};

}  // namespace engine
