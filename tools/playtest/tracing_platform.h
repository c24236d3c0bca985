#pragma once
#include "platform/simulated/simulated_platform.h"
#include "tracing_settings_store.h"

namespace engine {

// The simulated device as the game sees it in a scripted run: the same in every part, but for
// a settings store that reports the game's changes to the trace.
class TracingPlatform : public platform::Platform {
 public:
  TracingPlatform(platform::SimulatedPlatform& device, Trace& trace)
      : device_(device), settings_(device.GetSettings(), trace) {}

  platform::Clock& GetClock() override { return device_.GetClock(); }
  platform::Input& GetInput() override { return device_.GetInput(); }
  platform::AudioOutput& GetAudio() override { return device_.GetAudio(); }
  platform::Files& GetFiles() override { return device_.GetFiles(); }
  platform::SettingsStore& GetSettings() override { return settings_; }
  platform::Web& GetWeb() override { return device_.GetWeb(); }
  platform::Device& GetDevice() override { return device_.GetDevice(); }
  platform::LogSink& GetLog() override { return device_.GetLog(); }
  platform::GraphicsContext* GetScreen() override { return device_.GetScreen(); }
  platform::GraphicsContext* GetOffscreen(int width, int height) override {
    return device_.GetOffscreen(width, height);
  }
  uint64_t RandomSeed() const override { return device_.RandomSeed(); }

 private:
  platform::SimulatedPlatform& device_;
  TracingSettingsStore settings_;
};

}  // namespace engine
