/*
 * Lists the analytics events and the text each is reported under, which AnalyticsManager looks up
 * with EnumName before it hands an event to its sinks.
 */
#pragma once
#include <string_view>
#include <utility>

#include "framework/utility/enum_names.h"

namespace engine {

// The analytics events; a member's name is the event's name.
enum class AnalyticsEvents : int {
  StartApplication = 0,
  CloseApplication = 1,
  LogScreen = 2,
  Promo = 3,
  VersionApplication = 4,
  // The numbers have gaps, so a value is no index into kNames.
  Custom = 7,
  LevelComplete = 10,
  DownloadFromServer = 11,
  Notification = 12,
};

template <>
struct EnumNames<AnalyticsEvents> {
  // Each new event needs a row here. Its text must fit AnalyticsManager's limit of 40 characters,
  // or Log rejects it; the longest now have 18.
  static constexpr std::pair<const char*, AnalyticsEvents> kNames[] = {
      {"StartApplication", AnalyticsEvents::StartApplication},
      {"CloseApplication", AnalyticsEvents::CloseApplication},
      {"LogScreen", AnalyticsEvents::LogScreen},
      {"Promo", AnalyticsEvents::Promo},
      {"VersionApplication", AnalyticsEvents::VersionApplication},
      {"Custom", AnalyticsEvents::Custom},
      {"LevelComplete", AnalyticsEvents::LevelComplete},
      {"DownloadFromServer", AnalyticsEvents::DownloadFromServer},
      {"Notification", AnalyticsEvents::Notification},
  };
};

}  // namespace engine
