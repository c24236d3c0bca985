/*
 * A thin static front for WaitAllowInternet: the Wi-Fi-only choice and the waiting text pass
 * straight through, and nothing is stored here. Each request for a wait makes a new object, so two
 * waits have their own questions and panel but share the one Wi-Fi-only choice.
 */
#pragma once
#include <memory>
#include <string_view>

#include "framework/panels/wait_allow_internet.h"

namespace engine {

// The network waits as the downloads ask for them.
class NetworkReachabilityHandler {
 public:
  static bool IsUseWiFiOnly() { return WaitAllowInternet::IsUseWiFiOnly(); }
  static void SetUseWiFiOnly(bool wifi_only) { WaitAllowInternet::SetUseWiFiOnly(wifi_only); }
  static std::string_view LangTextWaitNetworcConnection() {
    return WaitAllowInternet::LangTextWaitNetworcConnection();
  }

  // For a task to co_await through Custom(...).
  static std::shared_ptr<WaitAllowInternet> WaitAllowLoading() { return WaitAllowLoading(nullptr, nullptr); }
  static std::shared_ptr<WaitAllowInternet> WaitAllowLoading(
      WaitAllowInternet::Question is_still_wait_reachable, WaitAllowInternet::Question is_display_dialog) {
    return std::make_shared<WaitAllowInternet>(std::move(is_still_wait_reachable),
                                               std::move(is_display_dialog));
  }
};

}  // namespace engine
