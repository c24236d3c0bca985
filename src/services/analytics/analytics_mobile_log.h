#pragma once
#include <memory>
#include <string>

#include "framework/analytics/analytics_manager.h"
#include "platform/analytics_services.h"

namespace engine {

// Forwards every analytics event to the mobile analytics service: screen views set the current
// screen, other events go with their fields as parameters (texts trimmed and cut short).
class AnalyticsMobileLog {
 public:
  static constexpr size_t kMaxNameCharacters = 40;
  static constexpr size_t kMaxTextCharacters = 100;
  static constexpr const char* kScreenClass = "game.scene";

  // The device's service; without one events are dropped.
  static void UseService(std::unique_ptr<platform::MobileAnalytics> service);
  // The self-starting module, after the first scene.
  static void Subscribe();
  static void Log(const std::string& event, const AnalyticsFields* fields);
};

}  // namespace engine
