#pragma once
#include <string_view>

#include "framework/settings/settings_types.h"

namespace engine {

// The framework's own words for the user, built in so that they show without any download:
// Russian has its own text, every other language the English one, and the please-wait text
// speaks ten languages.
struct FrameworkTexts {
  static std::string_view UpdateMessage(LanguageNumber language);
  static std::string_view UpdateTitle(LanguageNumber language);
  static std::string_view TryLater(LanguageNumber language);
  static std::string_view PleaseWait(LanguageNumber language);
  static std::string_view WaitNetworkConnection(LanguageNumber language);
  static std::string_view WiFiRecommended(LanguageNumber language);
  static std::string_view WiFiOnlyToggle(LanguageNumber language);
  // Follows the size of what a scene change downloads, so it begins with a blank.
  static std::string_view DownloadMessage(LanguageNumber language);
};

}  // namespace engine
