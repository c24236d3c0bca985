#pragma once
#include <string>

namespace platform {
class PluginRegistry;
}

namespace engine {

// The vibration plug-in of a desktop that plays a phone: each vibration becomes one line,
// "vibrate <milliseconds> ms", in the file vibrations.log of the user's data folder.
class VibrationStandIn {
 public:
  static constexpr const char* kFileName = "vibrations.log";

  // Answers the plug-in's "Vibrate" from now on; a duration that is no whole number of
  // milliseconds writes nothing.
  static void Register(platform::PluginRegistry& plugins, const std::string& data_folder);
};

}  // namespace engine
