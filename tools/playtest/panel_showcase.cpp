/*
 * Opens one framework panel at the start of a scene, picked by a stored setting. The network
 * choices also start a task that goes on after OnStart and logs a line once loading is allowed,
 * which a script can wait for.
 */
#include "panel_showcase.h"

#include <string>

#include "engine/application.h"
#include "engine/core/log.h"
#include "framework/panels/network_reachability_handler.h"
#include "framework/panels/service_message.h"
#include "framework/panels/warning_panel.h"
#include "framework/settings/framework_language.h"
#include "platform/platform.h"

namespace engine {

void PanelShowcase::OnStart() {
  const std::string preset = Application::GetPlatform().GetSettings().GetString("PanelShowcase");
  // Nothing stored means no panel and no warning; an unknown name does get a warning.
  if (preset.empty()) return;
  if (preset == "please-wait") {
    WarningPanel::ShowPleaseWait(false, false);
  } else if (preset == "no-connection") {
    WarningPanel::ShowNoConnection(true, true);
  } else if (preset == "try-later") {
    WarningPanel::ShowWarningTryLater(false, false);
  } else if (preset == "update") {
    WarningPanel::ShowUpdateApplication();
  } else if (preset == "wifi" || preset == "network") {
    // Set before the task starts, so that the wait begins under the Wi-Fi-only rule.
    NetworkReachabilityHandler::SetUseWiFiOnly(true);
    StartTask(WaitForNetwork());
  } else if (preset == "message") {
    ServiceMessage::Show(
        FrameworkLanguage::IsRussian() ? "Загружаем: 1.5 МБ из 4 МБ" : "Loading: 1.5 MB of 4 MB", 0);
  } else {
    Log::Warning("PanelShowcase: no panel named \"" + preset + "\"");
  }
}

Task PanelShowcase::WaitForNetwork() {
  co_await Custom(NetworkReachabilityHandler::WaitAllowLoading());
  Log::Info("PanelShowcase: the network is usable");
}

}  // namespace engine
