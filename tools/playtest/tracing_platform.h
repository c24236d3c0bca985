#pragma once
#include "platform/forwarding_platform.h"
#include "platform/simulated/simulated_platform.h"
#include "tracing_settings_store.h"

namespace engine {

// The simulated device as the game sees it in a scripted run: the same in every part, but for
// a settings store that reports the game's changes to the trace.
class TracingPlatform : public platform::ForwardingPlatform {
 public:
  TracingPlatform(platform::SimulatedPlatform& device, Trace& trace)
      : ForwardingPlatform(device), settings_(device.GetSettings(), trace) {}

  platform::SettingsStore& GetSettings() override { return settings_; }

 private:
  TracingSettingsStore settings_;
};

}  // namespace engine
