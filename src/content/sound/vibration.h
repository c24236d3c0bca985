#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/safe_event.h"
#include "framework/utility/target_platform.h"

namespace engine {

// Short vibrations on a tap, through the application's own vibration plug-in on Android, and the
// user's choice to have them. A plug-in that fails once leaves vibration off for the run.
class Vibration {
 public:
  static constexpr const char* kEnabledKey = "vibroEnabled";
  static constexpr const char* kPluginClass = "lamplight.plugins.Vibration";
  static constexpr const char* kVibrateMethod = "Vibrate";
  static constexpr int kOn = 1;
  static constexpr int kOff = 0;
  static constexpr int kUnknown = -1;      // the stored choice is read at the next vibration
  static constexpr int kUnavailable = -5;  // the plug-in failed

  static SafeEvent<bool>& OnVibroEnabled();
  static void SetEnabled(bool enabled, bool save_settings = false);
  static bool IsEnabled();
  static void Vibrate(int64_t milliseconds);
  static void CallNative(std::string_view name_method, const std::vector<std::string>& args);
  static bool IsAllowPlatform(TargetPlatform platform) { return platform == TargetPlatform::Android; }
  static int ValidState();
};

}  // namespace engine
