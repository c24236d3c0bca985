/*
 * Owns one part of each kind and lends out references that last as long as the platform does.
 * Audio and web read the same stepped clock, so neither moves on until the game waits for a frame:
 * at 60 frames per second, 30 waits pass half a second. Files and settings are not simulated; they
 * work on the folders named in the options.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/file_settings_store.h"
#include "platform/folder_files.h"
#include "platform/egl/offscreen_context.h"
#include "platform/platform.h"
#include "platform/simulated/recording_log_sink.h"
#include "platform/simulated/simulated_audio_output.h"
#include "platform/simulated/simulated_clock.h"
#include "platform/simulated/simulated_device.h"
#include "platform/simulated/simulated_input.h"
#include "platform/simulated/simulated_web.h"

namespace platform {

// The stepped platform that tests and the scripted game drive: no screen, no sockets, no
// sound card; time moves one frame per WaitForNextFrame.
class SimulatedPlatform : public Platform {
 public:
  struct Options {
    // Zero or less makes the clock fall back to 60.
    int frames_per_second = 60;
    int64_t start_unix_millis = 0;
    std::string resource_root = ".";
    std::string data_folder;  // holds data/ and cache/; required
    bool record_audio = false;
    int sample_rate = 48000;
    uint64_t seed = 1;
  };
  explicit SimulatedPlatform(const Options& options);

  // The concrete return types let a test reach scripting calls such as Push or SetAnswer without a
  // cast.
  SimulatedClock& GetClock() override { return clock_; }
  SimulatedInput& GetInput() override { return input_; }
  SimulatedAudioOutput& GetAudio() override { return audio_; }
  FolderFiles& GetFiles() override { return files_; }
  FileSettingsStore& GetSettings() override { return *settings_; }
  SimulatedWeb& GetWeb() override { return web_; }
  SimulatedDevice& GetDevice() override { return device_; }
  RecordingLogSink& GetLog() override { return log_; }
  GraphicsContext* GetScreen() override { return nullptr; }
  // The platform keeps the context and reuses it for the same size; asking for another size
  // destroys the earlier one, so do not hold on to the old pointer.
  GraphicsContext* GetOffscreen(int width, int height) override;
  uint64_t RandomSeed() const override { return seed_; }

 private:
  // Members are built in this order, and it matters: settings need the log and the files, and
  // audio and web keep a reference to the clock.
  RecordingLogSink log_;
  SimulatedClock clock_;
  SimulatedInput input_;
  SimulatedAudioOutput audio_;
  FolderFiles files_;
  std::unique_ptr<FileSettingsStore> settings_;
  SimulatedWeb web_;
  SimulatedDevice device_;
  uint64_t seed_;
  std::unique_ptr<OffscreenContext> offscreen_;
};

}  // namespace platform
