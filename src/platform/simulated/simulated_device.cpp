/*
 * Answers from a fixed rotation rule, the URL policy and the plug-in registry, and keeps a record
 * of accepted URLs and plug-in calls.
 */
#include "platform/simulated/simulated_device.h"

#include "platform/url_policy.h"

namespace platform {

bool SimulatedDevice::AutoRotation(Orientation o) const {
  return o == Orientation::LandscapeLeft || o == Orientation::LandscapeRight;
}

bool SimulatedDevice::OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) return false;
  opened_urls_.emplace_back(url);
  return true;
}

std::string SimulatedDevice::CallStatic(std::string_view class_name, std::string_view method,
                                        const std::vector<std::string>& args, bool& ok) {
  // Recorded before the call is dispatched, so it is listed whatever `ok` becomes.
  calls_.push_back({std::string(class_name), std::string(method), args});
  return plugins_.Call(class_name, method, args, ok);
}

}  // namespace platform
