/*
 * Hands BundleDialogs four callbacks that open and close framework panels, so that the bundle code
 * needs no knowledge of the panels. The show and hide calls for the network wait share one Ref to
 * the panel.
 */
#include "app/bundle_dialog_panels.h"

#include "content/bundles/bundle_dialogs.h"
#include "engine/core/ref.h"
#include "framework/panels/network_reachability_handler.h"
#include "framework/panels/service_message.h"
#include "framework/panels/warning_panel.h"

namespace engine {
namespace {

Ref<WarningPanel>& NetworkWait() {
  static Ref<WarningPanel> panel;
  return panel;
}

}  // namespace

void ConnectBundleDialogs() {
  BundleDialogs::SetHooks({
      .show_network_wait =
          [] {
            WarningPanel& panel =
                WarningPanel::Show(NetworkReachabilityHandler::LangTextWaitNetworcConnection(), true, false)
                    .SetEndlessProgress(true);
            NetworkWait() = Ref<WarningPanel>(&panel);
          },
      .hide_network_wait =
          [] {
            // The test covers a hide with no show before it, and Reset makes a second hide do
            // nothing.
            if (WarningPanel* panel = NetworkWait().Get()) panel->HideMessage();
            NetworkWait().Reset();
          },
      .show_update_required = [] { WarningPanel::ShowUpdateApplication(); },
      .hide_service_message = [] { ServiceMessage::Hide(0); },
  });
}

}  // namespace engine
