#pragma once
#include <cstdint>

#include "platform/platform.h"

namespace platform {

// A device that passes every service on to another one; a subclass replaces what it must (a
// settings store that reports its changes, say) and keeps the rest.
class ForwardingPlatform : public Platform {
 public:
  explicit ForwardingPlatform(Platform& device) : device_(device) {}

  Clock& GetClock() override { return device_.GetClock(); }
  Input& GetInput() override { return device_.GetInput(); }
  AudioOutput& GetAudio() override { return device_.GetAudio(); }
  Files& GetFiles() override { return device_.GetFiles(); }
  SettingsStore& GetSettings() override { return device_.GetSettings(); }
  Web& GetWeb() override { return device_.GetWeb(); }
  Device& GetDevice() override { return device_.GetDevice(); }
  LogSink& GetLog() override { return device_.GetLog(); }
  GraphicsContext* GetScreen() override { return device_.GetScreen(); }
  GraphicsContext* GetOffscreen(int width, int height) override {
    return device_.GetOffscreen(width, height);
  }
  uint64_t RandomSeed() const override { return device_.RandomSeed(); }

 private:
  Platform& device_;
};

}  // namespace platform
