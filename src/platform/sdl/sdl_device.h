#pragma once
#include <SDL.h>

#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/plugin_registry.h"

namespace platform {

// The desktop as a device: facts from the system, links handed to xdg-open, and platform
// calls answered by registered stand-ins. The identity may claim a phone for testing.
class SdlDevice : public Device {
 public:
  explicit SdlDevice(std::string identity);
  ~SdlDevice() override;
  SdlDevice(const SdlDevice&) = delete;
  SdlDevice& operator=(const SdlDevice&) = delete;
  // The window whose drawable area is the safe area; none without a display.
  void SetWindow(SDL_Window* window) { window_ = window; }
  PluginRegistry& Plugins() { return plugins_; }

  std::string PlatformName() const override { return identity_; }
  bool IsMobile() const override { return identity_ == "android" || identity_ == "ios"; }
  std::string DeviceModel() const override;
  std::string OperatingSystem() const override;
  std::string ApplicationId() const override { return "lamplight"; }
  std::string ApplicationVersion() const override { return "0.1.0"; }
  std::string LanguageCode() const override;
  Reachability NetworkReachability() const override;
  SafeArea ScreenSafeArea() const override;
  Orientation ScreenOrientation() const override { return Orientation::LandscapeLeft; }
  bool AutoRotation(Orientation o) const override;
  float Dpi() const override;
  int SystemMemoryMiB() const override;
  void SetSleepTimeout(int seconds) override;
  int SleepTimeout() const override { return sleep_timeout_; }
  bool OpenUrl(std::string_view url) override;
  std::string CallStatic(std::string_view class_name, std::string_view method,
                         const std::vector<std::string>& args, bool& ok) override;
  void Quit() override { quit_ = true; }
  bool QuitRequested() const override { return quit_; }

 private:
  void ReapOpeners(bool wait);

  std::string identity_;
  SDL_Window* window_ = nullptr;
  PluginRegistry plugins_;
  std::vector<int> openers_;  // xdg-open processes not yet reaped
  int sleep_timeout_ = -1;
  bool quit_ = false;
};

}  // namespace platform
