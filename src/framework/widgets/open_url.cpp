/*
 * Opens a web address through the platform's device when tapped. OpenURL picks between its own two
 * fields, while OpenPolicyURL reads the project settings afresh at start and at each tap.
 */
#include "framework/widgets/open_url.h"

#include "engine/application.h"
#include "framework/settings/qiv_settings.h"
#include "framework/utility/target_platform.h"
#include "platform/platform.h"

namespace engine::widgets {
namespace {

void Open(const std::string& url) { Application::GetPlatform().GetDevice().OpenUrl(url); }

}  // namespace

void OpenURL::Click(PointerEventData&) {
  const bool ios = Utils::GetTargetPlatform() == TargetPlatform::IOS;
  // The override needs both iOS and a non-empty value; otherwise URL is used, on iOS too.
  Open(ios && !overrideForIOS.empty() ? overrideForIOS : URL);
}

std::string OpenPolicyURL::GetURL() const {
  const QIVSettingsData& s = QIVSettings::Settings();
  if (Utils::GetTargetPlatform() == TargetPlatform::IOS)
    return openTermsOfUse ? s.ios_terms_url : s.ios_policy_url;
  return openTermsOfUse ? s.android_terms_url : s.android_policy_url;
}

void OpenPolicyURL::OnStart() {
  if (GetURL().empty()) GetObject().SetActive(false);
}

void OpenPolicyURL::Click(PointerEventData&) { Open(GetURL()); }

}  // namespace engine::widgets
