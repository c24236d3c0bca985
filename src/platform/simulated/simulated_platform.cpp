#include "platform/simulated/simulated_platform.h"

namespace platform {

SimulatedPlatform::SimulatedPlatform(const Options& options)
    : clock_(options.frames_per_second, options.start_unix_millis),
      audio_(clock_, options.record_audio, options.sample_rate),
      files_(options.resource_root, FindUserFolders(options.data_folder)),
      settings_(std::make_unique<FileSettingsStore>(files_.DataFolder() + "/settings.json", log_)),
      web_(clock_),
      seed_(options.seed) {}

// The offscreen context is not connected yet; without it pictures are simply not drawn.
GraphicsContext* SimulatedPlatform::GetOffscreen(int width, int height) {
  if (!offscreen_ || offscreen_->Width() != width || offscreen_->Height() != height) {
    offscreen_.reset();
    offscreen_ = OffscreenContext::Create(width, height);
  }
  return offscreen_.get();
}

}  // namespace platform
