/*
 * Decides step by step whether a waiting task may go on, and keeps at most one panel in line with
 * that. KeepWaiting asks in order: is the network usable, does the caller still want to wait, is
 * the state new, may a panel show. The panel's answers do not end the wait themselves; they set
 * the shared Wi-Fi-only choice, which the next step reads.
 */
#include "framework/panels/wait_allow_internet.h"

#include <utility>

#include "engine/application.h"
#include "engine/engine.h"
#include "framework/panels/framework_texts.h"
#include "framework/panels/warning_panel.h"
#include "framework/settings/framework_language.h"
#include "platform/platform.h"

namespace engine {
namespace {

bool& WiFiOnly() {
  static bool wifi_only = false;
  // Registered once, on first use. The lambda calls this function again, so it must run later and
  // not during the registration.
  static const bool registered = (AddProcessReset([] { WiFiOnly() = false; }), true);
  (void)registered;
  return wifi_only;
}

}  // namespace

WaitAllowInternet::WaitAllowInternet(Question is_still_wait_reachable, Question is_display_dialog)
    : is_still_wait_reachable_(std::move(is_still_wait_reachable)),
      is_display_dialog_(std::move(is_display_dialog)) {}

// A wait dropped midway takes its panel along.
WaitAllowInternet::~WaitAllowInternet() { ClosePanel(); }

bool WaitAllowInternet::IsUseWiFiOnly() { return WiFiOnly(); }
void WaitAllowInternet::SetUseWiFiOnly(bool wifi_only) { WiFiOnly() = wifi_only; }

std::string_view WaitAllowInternet::LangTextWaitNetworcConnection() {
  return FrameworkTexts::WaitNetworkConnection(FrameworkLanguage::Current());
}

bool WaitAllowInternet::KeepWaiting() {
  using platform::Reachability;
  const Reachability r = Application::GetPlatform().GetDevice().NetworkReachability();
  if (r == Reachability::ViaLocalArea || (r == Reachability::ViaCarrier && !IsUseWiFiOnly())) {
    ClosePanel();
    return false;
  }
  if (is_still_wait_reachable_ && !is_still_wait_reachable_()) {
    ClosePanel();
    return false;
  }
  // The first blocked step only records the state, as 255 matches none. Offline, offline, then
  // mobile data with Wi-Fi only set gives: record, open, close and record.
  if (static_cast<int>(r) != current_reachability_) {
    current_reachability_ = static_cast<int>(r);
    ClosePanel();
    return true;
  }
  if (is_display_dialog_ && !is_display_dialog_()) {
    ClosePanel();
    return true;
  }
  // An answer closes the panel without clearing dialog_visible_, so the question is not put again
  // until a branch above has called ClosePanel.
  if (!dialog_visible_) OpenPanel(r);
  return true;
}

void WaitAllowInternet::OpenPanel(platform::Reachability reachability) {
  const LanguageNumber language = FrameworkLanguage::Current();
  if (reachability == platform::Reachability::ViaCarrier) {
    WarningPanel& panel = WarningPanel::Show(FrameworkTexts::WiFiRecommended(language), true, false);
    panel.SetToggle(FrameworkTexts::WiFiOnlyToggle(language), nullptr, true);
    // The panel outlives neither answer, so the answers read it while it is there.
    Ref<WarningPanel> asked(&panel);
    panel.OnAccept(
        [asked] {
          bool wifi_only = false;
          if (WarningPanel* p = asked.Get(); p && p->TryGetToggleValue(wifi_only)) SetUseWiFiOnly(wifi_only);
        },
        true);
    panel.OnCancel([] { SetUseWiFiOnly(false); }, true);
    panel_ = Ref<WarningPanel>(&panel);
  } else {
    WarningPanel& panel =
        WarningPanel::Show(LangTextWaitNetworcConnection(), true, false).SetEndlessProgress(true);
    panel_ = Ref<WarningPanel>(&panel);
  }
  dialog_visible_ = true;
}

void WaitAllowInternet::ClosePanel() {
  if (!dialog_visible_) return;
  if (WarningPanel* panel = panel_.Get()) panel->HideMessage();
  panel_.Reset();
  dialog_visible_ = false;
}

}  // namespace engine
