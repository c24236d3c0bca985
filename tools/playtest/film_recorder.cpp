/*
 * Turns a played run into a movie file: one picture for each captured game frame, followed by the
 * sound the device has recorded since the last one. Opening checks the device first and the file
 * last, and only then keeps pointers to the device and the drawing, which must outlive the
 * recording. A failure sets a lasting flag that stops further captures and comes out in the result
 * of closing.
 */
#include "film_recorder.h"

#include <algorithm>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "engine/render/scene_drawing.h"
#include "platform/simulated/simulated_platform.h"

namespace engine {

bool FilmRecorder::Open(const std::string& path, platform::SimulatedPlatform& device, SceneDrawing& drawing,
                        int width, int height, std::string& error) {
  if (device.GetAudio().SampleRate() != MovieWriter::kSampleRate) {
    error = fmt::format("a film needs the device's sound at {} Hz", MovieWriter::kSampleRate);
    return false;
  }
  // Asked here so that a run without a driver fails at once, not at its first captured frame.
  if (!device.GetOffscreen(width, height)) {
    error = "a film needs pictures, and no GL driver can be had to draw them";
    return false;
  }
  MovieWriterSettings settings;
  settings.width = width;
  settings.height = height;
  settings.frames_per_second = device.GetClock().FramesPerSecond();
  if (!writer_.Open(path, settings)) {
    error = fmt::format("the film {} cannot be written", path);
    return false;
  }
  device_ = &device;
  drawing_ = &drawing;
  width_ = width, height_ = height;
  // Sound from before the film opened is left out; WriteSound starts from this sample.
  samples_written_ = device.GetAudio().Samples().size();
  return true;
}

void FilmRecorder::Capture() {
  if (!IsOpen() || failed_) return;
  platform::GraphicsContext* offscreen = device_->GetOffscreen(width_, height_);
  const Image picture = offscreen ? drawing_->Screenshot(*offscreen, width_, height_, false) : Image();
  if (picture.Empty()) {
    failed_ = true;
    return;
  }
  const size_t bytes = static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4;
  failed_ = !writer_.WriteFrame(std::span(picture.Data(), bytes));
  WriteSound();
}

void FilmRecorder::WriteSound() {
  const std::vector<float>& samples = device_->GetAudio().Samples();
  if (samples.size() <= samples_written_) return;
  failed_ = failed_ || !writer_.WriteAudio(std::span(samples).subspan(samples_written_));
  samples_written_ = samples.size();
}

bool FilmRecorder::Close() {
  if (!IsOpen()) return false;
  WriteSound();
  const int fps = device_->GetClock().FramesPerSecond();
  const size_t picture_frames = static_cast<size_t>(writer_.FramesWritten());
  // Multiplied before dividing, as these are whole numbers: 90 pictures at 60 fps need 1.5 seconds
  // of sound, where 90 / 60 first would give 1.
  const size_t sound_frames = picture_frames * MovieWriter::kSampleRate / static_cast<size_t>(fps);
  const size_t recorded = samples_written_ / MovieWriter::kChannels;
  if (recorded < sound_frames) {
    const std::vector<float> silence((sound_frames - recorded) * MovieWriter::kChannels, 0.0f);
    failed_ = failed_ || !writer_.WriteAudio(silence);
  }
  // The writer comes first in the test, so it is closed even after an earlier failure.
  return writer_.Close() && !failed_;
}

}  // namespace engine
