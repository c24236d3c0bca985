#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "framework/services/next_frame_call.h"
#include "platform/simulated/simulated_platform.h"
#include "platform/temp_folder.h"

namespace engine::testing {

// The real frame loop on the stepped platform (60 frames a second, a fresh data folder, the
// game's resources) with the framework attached, as the game runs it.
class FrameworkDriver {
 public:
  static constexpr double kFrame = 1.0 / 60;

  explicit FrameworkDriver(std::string resource_root = DefaultResources())
      : platform_(Options(folder_, std::move(resource_root))), engine_(platform_) {
    NextFrameCall::Attach(engine_);
  }

  void Frame() { engine_.Frame(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Frames until at least this much real time has passed.
  void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
  platform::SimulatedPlatform& Platform() { return platform_; }
  Engine& GetEngine() { return engine_; }

  // Log lines so far that contain the text.
  std::vector<std::string> LogLines(std::string_view containing = {}) const {
    std::vector<std::string> out;
    for (const auto& line : const_cast<platform::SimulatedPlatform&>(platform_).GetLog().Lines())
      if (line.text.find(containing) != std::string::npos) out.push_back(line.text);
    return out;
  }
  void ClearLog() { platform_.GetLog().Clear(); }

  static std::string DefaultResources() {
    const char* source = std::getenv("LAMPLIGHT_SOURCE");
    return std::string(source ? source : ".") + "/assets";
  }

 private:
  static platform::SimulatedPlatform::Options Options(const TempFolder& folder, std::string resources) {
    platform::SimulatedPlatform::Options o;
    o.data_folder = folder.Path();
    o.resource_root = std::move(resources);
    return o;
  }
  TempFolder folder_;
  platform::SimulatedPlatform platform_;
  Engine engine_;
};

}  // namespace engine::testing
