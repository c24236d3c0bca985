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
  Custom = 7,
  LevelComplete = 10,
  DownloadFromServer = 11,
  Notification = 12,
};

template <>
struct EnumNames<AnalyticsEvents> {
  static constexpr std::pair<AnalyticsEvents, std::string_view> kMembers[] = {
      {AnalyticsEvents::StartApplication, "StartApplication"},
      {AnalyticsEvents::CloseApplication, "CloseApplication"},
      {AnalyticsEvents::LogScreen, "LogScreen"},
      {AnalyticsEvents::Promo, "Promo"},
      {AnalyticsEvents::VersionApplication, "VersionApplication"},
      {AnalyticsEvents::Custom, "Custom"},
      {AnalyticsEvents::LevelComplete, "LevelComplete"},
      {AnalyticsEvents::DownloadFromServer, "DownloadFromServer"},
      {AnalyticsEvents::Notification, "Notification"},
  };
};

}  // namespace engine
