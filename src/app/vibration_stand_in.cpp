/*
 * Registers a handler that checks its single text argument and appends a line to the log file. It
 * returns an empty string whether or not it wrote.
 */
#include "app/vibration_stand_in.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <vector>

#include <fmt/format.h>

#include "content/sound/vibration.h"
#include "platform/plugin_registry.h"

namespace engine {

void VibrationStandIn::Register(platform::PluginRegistry& plugins, const std::string& data_folder) {
  // The handler captures this path by value, so it does not depend on data_folder after Register
  // returns.
  const std::string path = data_folder + "/" + kFileName;
  plugins.RegisterPlugin(
      Vibration::kPluginClass, Vibration::kVibrateMethod, [path](const std::vector<std::string>& args) {
        int64_t milliseconds = 0;
        if (args.size() != 1) return std::string();
        const std::string& text = args.front();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), milliseconds);
        // The whole text must be consumed: "12.5" stops at the dot and is refused, as is "-3",
        // which parses but is negative.
        if (error != std::errc() || end != text.data() + text.size() || milliseconds < 0)
          return std::string();
        std::ofstream(path, std::ios::app) << fmt::format("vibrate {} ms\n", milliseconds);
        return std::string();
      });
}

}  // namespace engine
