#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// A typed value as the analytics services take it.
using AnalyticsValue = std::variant<int64_t, double, std::string>;
using AnalyticsValues = std::vector<std::pair<std::string, AnalyticsValue>>;

// The mobile analytics service: events with typed parameters, and the screen being looked at.
class MobileAnalytics {
 public:
  virtual ~MobileAnalytics() = default;
  // Integer parameters are 32-bit in this service.
  virtual void LogEvent(const std::string& name, const AnalyticsValues& parameters) = 0;
  virtual void SetCurrentScreen(const std::string& screen_name, const std::string& screen_class) = 0;
};

// The engine's own analytics service: custom events with a dictionary of values.
class EngineAnalytics {
 public:
  virtual ~EngineAnalytics() = default;
  virtual void Configure(bool limit_user_tracking, bool device_stats) = 0;
  virtual void CustomEvent(const std::string& name, const AnalyticsValues& values) = 0;
};

}  // namespace platform
