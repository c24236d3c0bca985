#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio_output.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/graphics_context.h"
#include "platform/input.h"
#include "platform/log_sink.h"
#include "platform/settings_store.h"
#include "platform/web.h"

namespace platform {

// Everything the game takes from the device. sdl/ is the real one, simulated/ the stepped
// one that tests and playtest drive.
class Platform {
 public:
  virtual ~Platform() = default;
  virtual Clock& GetClock() = 0;
  virtual Input& GetInput() = 0;
  virtual AudioOutput& GetAudio() = 0;
  virtual Files& GetFiles() = 0;
  virtual SettingsStore& GetSettings() = 0;
  virtual Web& GetWeb() = 0;
  virtual Device& GetDevice() = 0;
  virtual LogSink& GetLog() = 0;
  // The screen, or none without a display. Drawing is optional: everything else runs without it.
  virtual GraphicsContext* GetScreen() = 0;
  // An offscreen place to draw pictures at any size (made on first use); none when no GL
  // driver can be had.
  virtual GraphicsContext* GetOffscreen(int width, int height) = 0;
  // Seed of the run's randomness.
  virtual uint64_t RandomSeed() const = 0;
};

}  // namespace platform
