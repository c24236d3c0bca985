#pragma once
#include <optional>
#include <string>

#include "platform/ads_mediation.h"
#include "services/store/application_info.h"

namespace engine::store {

// The maker's addresses that the default card uses; settings, with reserved example hosts.
struct LastPageAdSettings {
  std::string android_developer_page = "https://play.example.com/store/apps/dev?id=1000000000000000001";
  std::string ios_developer_page = "https://apps.example.com/us/developer/id1000000001";
  std::string default_image = "https://img.example.org/lamplight/promo-wide.png";
  std::string default_icon = "https://img.example.org/lamplight/maker-icon.png";
};

// Fills the mediation's last-page card with the maker's most important other app, the first on
// its developer page: from the cache file while it is under 2 days old (or offline), else from
// the stores, with the default card meanwhile and whenever nothing better is known.
class LastPageAd {
 public:
  static constexpr const char* kUpdateKey = "LastPageAdTaregetUpdaeTime";
  static constexpr const char* kCacheFile = "/LastPageAdTargetInfo.json";
  static constexpr double kRefreshDays = 2;

  static void SetSettings(LastPageAdSettings settings);
  static void Init();
  // True when the cached card was handed over.
  static bool TryInitFromCache();
  static void OnMostImportantAppLoaded(std::optional<std::string> app_id);
  static void OnApplicationInfoLoaded(std::optional<ApplicationInfo> info);

  static platform::LastPageContent DefaultContent();
  static std::string ToJson(const platform::LastPageContent& content);
  // None when the text is not such an object.
  static std::optional<platform::LastPageContent> FromJson(const std::string& text);
};

}  // namespace engine::store
