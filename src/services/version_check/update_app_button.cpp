/*
 * Hides the button at creation unless an update is already pending, and on Android listens for
 * finished version checks so that one which finds an update shows it.
 */
#include "services/version_check/update_app_button.h"

#include "engine/application.h"
#include "framework/settings/const_settings.h"
#include "framework/utility/target_platform.h"
#include "platform/platform.h"
#include "services/version_check/check_version_module.h"

namespace engine {

void UpdateAppButton::OnCreate() {
  PointerClickBase::OnCreate();
  if (Utils::GetTargetPlatform() == TargetPlatform::Android) {
    if (CheckVersionModule::IsAvailableUpdateApp()) return;
    CheckVersionModule::OnVersionChecked().Add(this, &UpdateAppButton::OnVersionChecked);
  }
  GetObject().SetActive(false);
}

void UpdateAppButton::OnDestroy() {
  CheckVersionModule::OnVersionChecked().Remove(this, &UpdateAppButton::OnVersionChecked);
}

// The version passed in is ignored: the stored one decides, and CompareVersion has written it
// before the event is raised.
void UpdateAppButton::OnVersionChecked(std::string) {
  if (CheckVersionModule::IsAvailableUpdateApp()) GetObject().SetActive(true);
}

void UpdateAppButton::Click(PointerEventData&) {
  Application::GetPlatform().GetDevice().OpenUrl(ConstSettings::GetApplicationMarketURL());
}

}  // namespace engine
