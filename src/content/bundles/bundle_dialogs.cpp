/*
 * Keeps the hooks and one flag for the network panel in a single process-wide state. The flag
 * makes showing and hiding happen on a change only, so FollowReachability can be called repeatedly
 * without repeating a hook.
 */
#include "content/bundles/bundle_dialogs.h"

#include "engine/application.h"
#include "engine/engine.h"
#include "framework/scenes/scene_loader_base.h"
#include "platform/platform.h"

namespace engine {
namespace {

struct State {
  BundleDialogs::Hooks hooks;
  bool network_wait_shown = false;
};

State& Slot() {
  static State state;
  // The reset is registered once, on first use, and puts back a state with no hooks and no panel
  // shown.
  static const bool registered = (AddProcessReset([] { Slot() = State{}; }), true);
  (void)registered;
  return state;
}

void Call(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace

void BundleDialogs::SetHooks(Hooks hooks) { Slot().hooks = std::move(hooks); }

void BundleDialogs::FollowReachability() {
  const bool loading = SceneLoaderBase::IsLoadingLevel();
  // Without a platform the network counts as unreachable.
  const bool reachable =
      Application::HasPlatform() &&
      Application::GetPlatform().GetDevice().NetworkReachability() != platform::Reachability::NotReachable;
  State& s = Slot();
  if (s.network_wait_shown) {
    if (!loading || reachable) HideNetworkWait();
  } else if (loading && !reachable) {
    s.network_wait_shown = true;
    Call(s.hooks.show_network_wait);
  }
}

void BundleDialogs::HideNetworkWait() {
  State& s = Slot();
  if (!s.network_wait_shown) return;
  // Cleared before the hook runs, so a hook that calls back into HideNetworkWait returns at once.
  s.network_wait_shown = false;
  Call(s.hooks.hide_network_wait);
}

void BundleDialogs::ShowUpdateRequired() { Call(Slot().hooks.show_update_required); }
void BundleDialogs::HideServiceMessage() { Call(Slot().hooks.hide_service_message); }
bool BundleDialogs::IsNetworkWaitShown() { return Slot().network_wait_shown; }

}  // namespace engine
