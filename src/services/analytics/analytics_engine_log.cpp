/*
 * Receives events from AnalyticsManager and turns their fields into the values of a custom event.
 * Subscrbe registers Log as a sink, and Log uses whichever service UseService stored last. Without
 * a service the event is still traced, then dropped.
 */
#include "services/analytics/analytics_engine_log.h"

#include <exception>

#include "engine/core/trace_events.h"
#include "engine/engine.h"
#include "framework/core/catched_exception.h"
#include "framework/settings/awake_static.h"

namespace engine {
namespace {

constexpr const char* kLabel = "Analytics ► engine service";

std::unique_ptr<platform::EngineAnalytics>& Service() {
  static std::unique_ptr<platform::EngineAnalytics> service;
  static const bool registered = (AddProcessReset([] { Service().reset(); }), true);
  (void)registered;
  return service;
}

}  // namespace

void AnalyticsEngineLog::UseService(std::unique_ptr<platform::EngineAnalytics> service) {
  Service() = std::move(service);
}

void AnalyticsEngineLog::Subscrbe() {
  AwakeStatic::Done();
  // Configuration happens only here, so the service has to be handed over before Subscrbe runs;
  // one stored later receives events without this call.
  if (Service()) Service()->Configure(/*limit_user_tracking=*/true, /*device_stats=*/false);
  AnalyticsManager::AddSink(&AnalyticsEngineLog::Log);
}

void AnalyticsEngineLog::Log(const std::string& event, const AnalyticsFields* fields) {
  // The one sink every event reaches on a phone, so a scripted run sees each here once.
  TraceEvents::Analytics(event);
  platform::EngineAnalytics* service = Service().get();
  if (!service) return;
  try {
    const bool with_fields = fields && !fields->empty();
    // Start and close events go without values even when fields were given. Null or empty fields
    // end here too, so the code below can dereference the pointer.
    if (event == "CloseApplication" || event == "StartApplication" || !with_fields) {
      service->CustomEvent(event, {});
      return;
    }
    platform::AnalyticsValues values;
    // Only "message" survives for a screen view, renamed: message=MainMenu goes out as
    // screen=MainMenu.
    if (event == "LogScreen") {
      for (const auto& [key, value] : *fields)
        if (key == "message") values.emplace_back("screen", value);
    } else {
      for (const auto& [key, value] : *fields) values.emplace_back(key, value);
    }
    service->CustomEvent(event, values);
  } catch (...) {
    // A failure while sending is logged and goes no further, so it cannot disturb the caller that
    // raised the event.
    Utils::LogException(std::current_exception(), kLabel);
  }
}

}  // namespace engine
