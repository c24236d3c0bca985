/*
 * Adapts events to the mobile analytics service, shortening names and values on the way. Subscribe
 * registers Log as a sink; Log reads the service that UseService stored and returns at once when
 * there is none.
 */
#include "services/analytics/analytics_mobile_log.h"

#include <exception>

#include "engine/engine.h"
#include "framework/core/catched_exception.h"
#include "framework/settings/awake_static.h"
#include "services/core/character_cut.h"

namespace engine {
namespace {

constexpr const char* kLabel = "Analytics ► mobile service";

std::unique_ptr<platform::MobileAnalytics>& Service() {
  static std::unique_ptr<platform::MobileAnalytics> service;
  static const bool registered = (AddProcessReset([] { Service().reset(); }), true);
  (void)registered;
  return service;
}

}  // namespace

void AnalyticsMobileLog::UseService(std::unique_ptr<platform::MobileAnalytics> service) {
  Service() = std::move(service);
}

void AnalyticsMobileLog::Subscribe() {
  AwakeStatic::Done();
  AnalyticsManager::AddSink(&AnalyticsMobileLog::Log);
}

void AnalyticsMobileLog::Log(const std::string& event, const AnalyticsFields* fields) {
  platform::MobileAnalytics* service = Service().get();
  if (!service) return;
  try {
    // The cut comes before the comparisons, but the special names are far below 40 characters and
    // match unchanged. Longer events that share their first 40 characters arrive under one name.
    const std::string name = CutToCharacters(event, kMaxNameCharacters);
    if (name == "CloseApplication" || name == "StartApplication") {
      service->LogEvent(name, {});
      return;
    }
    if (name == "LogScreen") {
      std::string screen;
      if (fields)
        for (const auto& [key, value] : *fields)
          if (key == "message") screen = value;
      // Without a "message" field the screen is set to an empty name; with several, the last one
      // wins.
      service->SetCurrentScreen(screen, kScreenClass);
      return;
    }
    // Values are trimmed before they are cut, so leading white space uses up none of the 100
    // characters. Keys are passed on unchanged.
    platform::AnalyticsValues parameters;
    if (fields)
      for (const auto& [key, value] : *fields)
        parameters.emplace_back(key, CutToCharacters(TrimWhiteSpace(value), kMaxTextCharacters));
    service->LogEvent(name, parameters);
  } catch (...) {
    Utils::LogException(std::current_exception(), kLabel);
  }
}

}  // namespace engine
