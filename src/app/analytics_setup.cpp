#include "app/analytics_setup.h"

#include <memory>

#include "platform/standin/standin_analytics.h"
#include "services/analytics/analytics_engine_log.h"
#include "services/analytics/analytics_mobile_log.h"

namespace engine {

void UseDeviceAnalytics(platform::Platform& platform) {
  // Each name brings the slash that joins it to the folder.
  constexpr const char* kMobileFile = "/analytics-mobile.jsonl";
  constexpr const char* kEngineFile = "/analytics-engine.jsonl";
  if (!platform.GetDevice().IsMobile()) {
    AnalyticsMobileLog::UseService(nullptr);
    AnalyticsEngineLog::UseService(nullptr);
    return;
  }
  const std::string folder = platform.GetFiles().DataFolder();
  AnalyticsMobileLog::UseService(std::make_unique<platform::StandInMobileAnalytics>(folder + kMobileFile));
  AnalyticsEngineLog::UseService(std::make_unique<platform::StandInEngineAnalytics>(folder + kEngineFile));
}

}  // namespace engine
