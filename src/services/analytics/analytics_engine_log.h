#pragma once
#include <memory>
#include <string>

#include "framework/analytics/analytics_manager.h"
#include "platform/analytics_services.h"

namespace engine {

// Forwards every analytics event to the engine's own analytics service as a custom event;
// a screen view carries its scene's name as "screen".
class AnalyticsEngineLog {
 public:
  // The device's service; without one events are dropped.
  static void UseService(std::unique_ptr<platform::EngineAnalytics> service);
  // The self-starting module, before the first scene: limited tracking, no device statistics.
  static void Subscrbe();
  static void Log(const std::string& event, const AnalyticsFields* fields);
};

}  // namespace engine
