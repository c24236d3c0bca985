#pragma once
#include <string>
#include <string_view>

#include "framework/core/safe_event.h"

namespace engine {

// On Android, compares the game's version with the one on its store page at most once a day,
// and while the store's is newer asks for the update at every launch; once that request has
// stood for more than 14 days, cancelling it quits the game.
class CheckVersionModule {
 public:
  static constexpr const char* kDateLastCheck = "dateVersLastCheck";
  static constexpr const char* kDateFirstRequire = "dateFirstRequereUpdate";
  static constexpr const char* kRequiredVersion = "requereVersionUpdateStr";
  static constexpr const char* kVersionMarker = ">Current Version<";
  static constexpr double kCheckEveryDays = 1;
  static constexpr double kQuitAfterDays = 14;

  // The self-starting module: on Android the check runs on the next frame.
  static void StaticAwake();
  // Reads the store page when online and due, else shows the stored result.
  static void CheckVersion();
  // A pending store version newer than the running one; false when either is no version.
  static bool IsAvailableUpdateApp();
  // The update panel, when an update is pending.
  static void ShowCheckResult();
  // Records the store's version as pending or forgets it, and tells OnVersionChecked.
  static void CompareVersion(const std::string& loaded_version);
  // True when the page was understood well enough to end the check.
  static bool ParsePage(std::string_view page);
  // The store page of the running application.
  static std::string StorePageUrl();

  static SafeEvent<std::string>& OnVersionChecked();
};

}  // namespace engine
