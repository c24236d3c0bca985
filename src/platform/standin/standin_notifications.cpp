/*
 * Registers handlers for the notification class under two groups of methods: commands, which write
 * their name and arguments to the file, and queries, which write nothing and return an empty text.
 */
#include "platform/standin/standin_notifications.h"

#include <memory>
#include <vector>

#include "platform/standin/line_file.h"

namespace platform {

void StandInNotifications::Register(PluginRegistry& registry, const std::string& path) {
  // Shared by the command handlers, which keep it alive after Register returns.
  auto file = std::make_shared<LineFile>(path);
  // The first argument is the activity, which a stand-in has no use for.
  for (const char* method : {"initNotification", "cancelNotificationById", "cancelAllNotification",
                             "restoreNotifications", "cancelObsoleteNotifications"}) {
    registry.RegisterPlugin(kClassName, method,
                            [file, method = std::string(method)](const std::vector<std::string>& args) {
                              std::string line = method;
                              // Starts at 1 to leave out the activity: cancelNotificationById with
                              // {activity, "7"} writes "cancelNotificationById 7". With no
                              // arguments the name stands alone.
                              for (size_t i = 1; i < args.size(); ++i) line += " " + args[i];
                              file->Append(line);
                              return std::string();
                            });
  }
  for (const char* method : {"getLastIntentContent", "getAllSavedNotificationsString"})
    registry.RegisterPlugin(kClassName, method,
                            [](const std::vector<std::string>&) { return std::string(); });
}

}  // namespace platform
