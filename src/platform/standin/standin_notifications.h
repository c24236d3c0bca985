#pragma once
#include <string>
#include <string_view>

#include "platform/plugin_registry.h"

namespace platform {

// Our own stand-in for the phone's notification plug-in class: each request and cancellation
// becomes one line in a local file, and nothing is ever shown.
class StandInNotifications {
 public:
  static constexpr std::string_view kClassName = "org.lamplight.notifications.NotificationPlugin";

  // Registers the plug-in's methods, each writing its line into the file at `path`.
  static void Register(PluginRegistry& registry, const std::string& path);
};

}  // namespace platform
