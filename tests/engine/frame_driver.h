#pragma once
#include <memory>

#include "engine/engine.h"
#include "platform/simulated/simulated_platform.h"
#include "platform/temp_folder.h"

namespace engine::testing {

// The real frame loop on the stepped platform, 60 frames a second, in a fresh data folder.
class FrameDriver {
 public:
  FrameDriver() : platform_(Options(folder_)), engine_(platform_) {}

  void Frame() { engine_.Frame(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  platform::SimulatedPlatform& Platform() { return platform_; }

 private:
  static platform::SimulatedPlatform::Options Options(const TempFolder& folder) {
    platform::SimulatedPlatform::Options o;
    o.data_folder = folder.Path();
    return o;
  }
  TempFolder folder_;
  platform::SimulatedPlatform platform_;
  Engine engine_;
};

}  // namespace engine::testing
