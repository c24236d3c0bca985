#pragma once
#include <optional>
#include <string>
#include <vector>

#include "framework/utility/target_platform.h"

namespace engine::store {

// An app's store record, with the field names of the iOS store's lookup service.
struct ApplicationInfo {
  std::string artworkUrl100;
  std::vector<std::string> ipadScreenshotUrls;
  std::string trackName;
  std::string description;
  std::string trackId;   // digits
  std::string artistId;  // on Android the developer page's path and query
  std::string version;
  std::string bundleId;

  const std::string& Name() const { return trackName; }
  std::string ImageUrl() const {
    return ipadScreenshotUrls.empty() ? std::string() : ipadScreenshotUrls.front();
  }
  void SetImageUrl(std::string url) { ipadScreenshotUrls = {std::move(url)}; }
  const std::string& IconUrl() const { return artworkUrl100; }
  const std::string& AccountId() const { return artistId; }

  // From JSON by field name; none when the text is not such an object.
  static std::optional<ApplicationInfo> FromJson(const std::string& text);
  std::string ToJson() const;

  // The running app's record: the cache file "AppStoreInfo.json", else the built-in one of the
  // platform. A missing record is looked for again at the next call.
  static std::optional<ApplicationInfo> GetCurrent();
  static std::optional<ApplicationInfo> GetCurrentFromResources(TargetPlatform platform);
};

}  // namespace engine::store
