#pragma once
#include <functional>

namespace engine {

// What bundle downloads show the player: the waiting-for-network panel while a scene change
// waits offline, the update dialogue for a bundle the server does not have, and the service
// message they hide. The warning panel fills these in; until it does they show nothing.
class BundleDialogs {
 public:
  struct Hooks {
    std::function<void()> show_network_wait;
    std::function<void()> hide_network_wait;
    std::function<void()> show_update_required;
    std::function<void()> hide_service_message;
  };
  static void SetHooks(Hooks hooks);

  // While downloading: shows the network panel when a scene change waits and the network is
  // gone, and hides it when the change is over or the network is back.
  static void FollowReachability();
  static void HideNetworkWait();
  static void ShowUpdateRequired();
  static void HideServiceMessage();
  static bool IsNetworkWaitShown();
};

}  // namespace engine
