/*
 * Turns each analytics call into one JSON object and appends it to the service's own file. The
 * result of Append is dropped, so a line that cannot be written is lost without the game noticing.
 */
#include "platform/standin/standin_analytics.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

nlohmann::json ToJson(const AnalyticsValues& values) {
  // Starts as an object so that an event without values is written with {} and not null.
  nlohmann::json out = nlohmann::json::object();
  // Visiting stores each value in its own type, so numbers stay numbers in the JSON.
  for (const auto& [name, value] : values) std::visit([&out, &name](const auto& v) { out[name] = v; }, value);
  return out;
}

// Texts that are not UTF-8 are written with replacement characters rather than refused.
std::string Line(const nlohmann::json& j) {
  // An indent of -1 keeps the object on one line, and line breaks inside texts are escaped.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void StandInMobileAnalytics::LogEvent(const std::string& name, const AnalyticsValues& parameters) {
  file_.Append(Line({{"event", name}, {"parameters", ToJson(parameters)}}));
}

void StandInMobileAnalytics::SetCurrentScreen(const std::string& screen_name,
                                              const std::string& screen_class) {
  file_.Append(Line({{"screen", screen_name}, {"class", screen_class}}));
}

void StandInEngineAnalytics::Configure(bool limit_user_tracking, bool device_stats) {
  file_.Append(Line({{"limit_user_tracking", limit_user_tracking}, {"device_stats", device_stats}}));
}

void StandInEngineAnalytics::CustomEvent(const std::string& name, const AnalyticsValues& values) {
  file_.Append(Line({{"event", name}, {"values", ToJson(values)}}));
}

}  // namespace platform
