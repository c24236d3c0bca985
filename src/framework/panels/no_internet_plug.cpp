/*
 * Drives the plug object from the device's reachability: enabling checks at once and then on a
 * repeating call, and disabling stops the repeat.
 */
#include "framework/panels/no_internet_plug.h"

#include "engine/application.h"
#include "framework/services/delayed_call_handler.h"
#include "framework/settings/qiv_settings.h"
#include "platform/platform.h"

namespace engine {

void NoInternetPlug::OnEnable() {
  if (forAssetBundlesOnly && !QIVSettings::AllowedAssetBundles()) return;
  Refresh();
  action_ = DelayedCallHandler::InvokeRepeating(Action::Of(this, &NoInternetPlug::Refresh), kCheckInterval);
}

void NoInternetPlug::OnDisable() {
  CoroutineHandler::Stop(action_);
  // Cleared so that IsChecking turns false; it is already 0 when OnEnable returned early.
  action_ = 0;
}

void NoInternetPlug::Refresh() {
  Object* shown = plug.Get();
  if (!shown) return;
  const bool offline =
      Application::GetPlatform().GetDevice().NetworkReachability() == platform::Reachability::NotReachable;
  shown->SetActive(offline);
}

}  // namespace engine
