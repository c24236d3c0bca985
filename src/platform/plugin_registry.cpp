/*
 * Keeps handlers in a map keyed by class and method name together, and runs the matching one on
 * Call.
 */
#include "platform/plugin_registry.h"

namespace platform {

void PluginRegistry::RegisterPlugin(std::string_view class_name, std::string_view method, Handler handler) {
  handlers_[{std::string(class_name), std::string(method)}] = std::move(handler);
}

std::string PluginRegistry::Call(std::string_view class_name, std::string_view method,
                                 const std::vector<std::string>& args, bool& ok) const {
  auto it = handlers_.find(std::pair{std::string(class_name), std::string(method)});
  // An unknown pair is told apart from a handler's own empty answer only through ok.
  ok = it != handlers_.end();
  return ok ? it->second(args) : std::string();
}

}  // namespace platform
