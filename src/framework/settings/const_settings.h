#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/utility/target_platform.h"

namespace engine {

// Store links and a version number derived from the running application's identity.
class ConstSettings {
 public:
  // The package identifier; on iOS the store's number for the application instead, empty
  // without a matching store record.
  static std::string GetApplicationAlias();
  static std::string GetApplicationAlias(TargetPlatform platform);
  // The store page of an application; empty for an alias shorter than 2 characters and on the
  // Windows and macOS desktops.
  static std::string GetMarketURL(std::string_view app_alias);
  // A store link with referral parameters; the values are percent-encoded.
  static std::string GetUTMLink(std::string_view app_alias, std::string_view utm_source,
                                std::string_view utm_medium = {},
                                std::optional<std::string_view> utm_campaign = {},
                                std::optional<std::string_view> bundle_name = {});
  static std::string GetApplicationMarketURL();
  // The digits of the application's version as one number (1.2.10 gives 1210); 1 when empty
  // or too large.
  static uint32_t GetVersionNumber();
  static uint32_t GetVersionNumber(std::string_view version_str);
  // RFC 3986: everything but letters, digits and "-._~" as %XX.
  static std::string PercentEncode(std::string_view text);
};

}  // namespace engine
