#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "platform/files.h"
#include "platform/simulated/simulated_platform.h"
#include "platform/temp_folder.h"

namespace engine::testing {

// The whole engine on the stepped platform, 60 frames a second, over a resource folder of its
// own that a test fills. No screen; a sound device only when recording. Made one frame in.
class SteppedEngine {
 public:
  explicit SteppedEngine(bool record_audio = false) {
    platform::SimulatedPlatform::Options options;
    options.data_folder = folder_ / "data";
    options.resource_root = ResourceRoot();
    options.record_audio = record_audio;
    std::filesystem::create_directories(options.resource_root);
    platform_ = std::make_unique<platform::SimulatedPlatform>(options);
    engine_ = std::make_unique<Engine>(*platform_);
    engine_->Frame();  // the clock's first frame lasts nothing; every later one 1/60 s
  }

  std::string ResourceRoot() const { return folder_ / "resources"; }
  // Writes a resource at a relative path, making its folders.
  void AddResource(const std::string& path, std::string_view bytes) const {
    const std::filesystem::path full = std::filesystem::path(ResourceRoot()) / path;
    std::filesystem::create_directories(full.parent_path());
    platform::WriteFileAtomically(full.string(), bytes);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame();
  }
  platform::SimulatedPlatform& Platform() { return *platform_; }
  int Warnings() const {
    int count = 0;
    for (const auto& line : platform_->GetLog().Lines()) count += line.level == platform::LogLevel::Warning;
    return count;
  }

 private:
  TempFolder folder_;
  std::unique_ptr<platform::SimulatedPlatform> platform_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace engine::testing
