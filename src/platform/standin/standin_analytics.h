#pragma once
#include <string>

#include "platform/analytics_services.h"
#include "platform/standin/line_file.h"

namespace platform {

// Our own stand-ins for the two analytics services of a phone: each call becomes one JSON line
// in a local file, and nothing leaves the machine.
class StandInMobileAnalytics : public MobileAnalytics {
 public:
  explicit StandInMobileAnalytics(std::string path) : file_(std::move(path)) {}
  void LogEvent(const std::string& name, const AnalyticsValues& parameters) override;
  void SetCurrentScreen(const std::string& screen_name, const std::string& screen_class) override;

 private:
  LineFile file_;
};

class StandInEngineAnalytics : public EngineAnalytics {
 public:
  explicit StandInEngineAnalytics(std::string path) : file_(std::move(path)) {}
  void Configure(bool limit_user_tracking, bool device_stats) override;
  void CustomEvent(const std::string& name, const AnalyticsValues& values) override;

 private:
  LineFile file_;
};

}  // namespace platform
