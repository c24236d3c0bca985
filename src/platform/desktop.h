#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/platform.h"

namespace platform {

// How the desktop device is set up by the program's options.
struct DesktopOptions {
  int width = 1280, height = 720;
  bool fullscreen = false;
  std::string identity = "linux";  // "linux", "android" or "ios"
  std::optional<std::string> data_folder;
  std::string resource_root = "resources";
  std::string ca_bundle;  // empty: the system's authorities
  std::string title = "Lamplight";
  uint64_t seed = 0;
};

class PluginRegistry;

// The real device of this desktop (a window, the sound card, the user's folders, the network).
std::unique_ptr<Platform> MakeDesktopPlatform(const DesktopOptions& options);
// Where the desktop device looks up its platform calls; none for a platform it did not make.
PluginRegistry* DesktopPlugins(Platform& desktop);

// "1280x720" as (1280, 720); none when malformed or out of range.
std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text);

}  // namespace platform
