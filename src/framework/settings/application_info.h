#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {

// The app store's record of the running application, as far as the framework reads it.
struct ApplicationInfo {
  std::string bundleId;  // the store's package identifier
  std::string trackId;   // the store's number for the application, as text

  // The record, or none. The game fills the source at start-up; a record found once is kept.
  static std::optional<ApplicationInfo> GetCurrent();
  using Source = std::function<std::optional<ApplicationInfo>()>;
  static void SetSource(Source source);
};

}  // namespace engine
