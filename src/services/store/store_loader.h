#pragma once
#include <functional>
#include <optional>
#include <string>

#include "framework/utility/target_platform.h"
#include "services/store/application_info.h"

namespace engine::store {

// The stores' web hosts; settings, with reserved example hosts by default.
struct StoreHosts {
  std::string android = "https://play.example.com";
  std::string ios = "https://apps.example.com";
  std::string ios_lookup = "https://lookup.example.com";
};

// Reads app records and developer pages from the stores' public pages. Each request calls back
// exactly once, on the main thread: with the result, or with none after a log line.
class StoreLoader {
 public:
  static constexpr const char* kUserAgent =
      "Mozilla/5.0 (Windows; U; WindowsNT 5.1; en-US; rv1.8.1.6) Gecko/20070725 Firefox/2.0.0.6";
  static constexpr const char* kRejectedPageFile = "/LastPageAdContent.data";

  using AppIdResult = std::function<void(std::optional<std::string>)>;
  using InfoResult = std::function<void(std::optional<ApplicationInfo>)>;
  using PageResult = std::function<void(std::optional<std::string> body)>;

  static void SetHosts(StoreHosts hosts);
  static const StoreHosts& Hosts();

  // The first app of a developer page. On Android `account_id` is the page's path and query
  // under "store/apps/dev"; on iOS the account's digits.
  static void LoadMostImportantApp(TargetPlatform platform, const std::string& account_id,
                                   AppIdResult result);
  // An app page (Android) or lookup answer (iOS) read on top of `info`.
  static void LoadAppInfo(TargetPlatform platform, const std::string& url, ApplicationInfo info,
                          InfoResult result);

  // A page read with the desktop agent; none after the warning `warning` + what failed (the
  // transfer's error, or the HTTP status of an error answer).
  static void LoadPage(const std::string& url, std::string warning, PageResult result);

  static std::string GetAndroidAppInfoURL(const std::string& app_id, int system_language);
  static std::string GetiOSAppInfoURLByiTunesId(const std::string& itunes_id, int system_language);
  // The store's language code of a system language: the page language on Android, the
  // country on iOS.
  static std::string GetLanguageISO2(int system_language, TargetPlatform platform);
};

}  // namespace engine::store
