/*
 * Reads the version off the application's store page, keeps a newer one in the settings store and
 * asks the player to update. CheckVersion either loads the page, so that OnPage, ParsePage and
 * CompareVersion run in turn, or goes straight to ShowCheckResult with what is stored. The steps
 * share two settings keys, the pending version and the date it was first found, which are deleted
 * together. CompareVersion raises OnVersionChecked whatever the outcome.
 */
#include "services/version_check/check_version_module.h"

#include <fmt/format.h>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/tasks/task.h"
#include "framework/panels/warning_panel.h"
#include "framework/services/next_frame_call.h"
#include "framework/settings/awake_static.h"
#include "framework/settings/const_settings.h"
#include "framework/utility/stored_date.h"
#include "framework/utility/target_platform.h"
#include "platform/platform.h"
#include "services/core/character_cut.h"
#include "services/store/store_loader.h"
#include "services/store/store_pages.h"
#include "services/version_check/version_number.h"

namespace engine {
namespace {

platform::SettingsStore& Store() { return Application::GetPlatform().GetSettings(); }

void ForgetPendingUpdate() {
  Store().DeleteKey(CheckVersionModule::kDateFirstRequire);
  Store().DeleteKey(CheckVersionModule::kRequiredVersion);
}

std::optional<VersionNumber> RunningVersion() {
  return VersionNumber::Parse(Application::GetPlatform().GetDevice().ApplicationVersion());
}

// True when the running version is known and lower than `text`; none when `text` is no version.
std::optional<bool> RunningIsLowerThan(std::string_view text) {
  const std::optional<VersionNumber> store = VersionNumber::Parse(text);
  if (!store) return std::nullopt;
  const std::optional<VersionNumber> running = RunningVersion();
  // An unreadable running version gives false, not none, so the player is not asked to update from
  // a version nobody knows.
  return running && *running < *store;
}

// A pending update that the running version already has leaves no date behind: the next update
// found starts its own 14 days.
void ForgetInstalledUpdate() {
  if (!Store().HasKey(CheckVersionModule::kRequiredVersion)) return;
  // A stored text that is no version gives none and is forgotten as well. With 1.10 pending, a
  // running 1.9 keeps it and a running 1.10 drops it.
  if (!RunningIsLowerThan(Store().GetString(CheckVersionModule::kRequiredVersion)).value_or(false))
    ForgetPendingUpdate();
}

void OnPage(std::optional<std::string> page) {
  if (page) {
    // Stamped before the parse, so a page that cannot be understood still uses up the day's check,
    // while no page leaves the date as it was.
    Utils::SetCurrentTimeToPref(CheckVersionModule::kDateLastCheck);
    if (CheckVersionModule::ParsePage(*page)) return;
  }
  ForgetPendingUpdate();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// UTF-8 characters: every byte but the continuation bytes starts one.
size_t CharacterCount(std::string_view text) {
  constexpr unsigned char kContinuationMask = 0xC0, kContinuation = 0x80;
  size_t n = 0;
  for (const char c : text) n += (static_cast<unsigned char>(c) & kContinuationMask) != kContinuation;
  return n;
}

}  // namespace

SafeEvent<std::string>& CheckVersionModule::OnVersionChecked() {
  static SafeEvent<std::string> event;
  static const bool registered = (AddProcessReset([] { event.Clear(); }), true);
  (void)registered;
  return event;
}

void CheckVersionModule::StaticAwake() {
  AwakeStatic::Done();
  if (Utils::GetTargetPlatform() == TargetPlatform::Android)
    NextFrameCall::Add(&CheckVersionModule::CheckVersion);
}

std::string CheckVersionModule::StorePageUrl() {
  return fmt::format("{}/store/apps/details?id={}&hl=en", store::StoreLoader::Hosts().android,
                     store::StorePages::SafeId(ConstSettings::GetApplicationAlias()));
}

void CheckVersionModule::CheckVersion() {
  const bool online =
      Application::GetPlatform().GetDevice().NetworkReachability() != platform::Reachability::NotReachable;
  if (online && Utils::HasTimePassed(kDateLastCheck, kCheckEveryDays, true)) {
    store::StoreLoader::LoadPage(StorePageUrl(), "Check version on market failed! Error:", &OnPage);
    return;
  }
  ShowCheckResult();
}

bool CheckVersionModule::IsAvailableUpdateApp() {
  const std::string required = Store().GetString(kRequiredVersion);
  return !required.empty() && RunningIsLowerThan(required).value_or(false);
}

void CheckVersionModule::ShowCheckResult() {
  ForgetInstalledUpdate();
  if (!IsAvailableUpdateApp()) return;
  // Counted from the date the update was first found, not from the last panel, so launching again
  // does not renew the player's time.
  const bool refused_long = Utils::HasTimePassed(kDateFirstRequire, kQuitAfterDays, false);
  WarningPanel& panel = WarningPanel::ShowUpdateApplication();
  if (refused_long) {
    panel.OnCancel([] { Application::Quit(); }, false);
    return;
  }
  panel.OnCancel(nullptr, true).OnFadeClick(nullptr, true);
}

void CheckVersionModule::CompareVersion(const std::string& loaded_version) {
  // Must come before the new version is stored, as it judges the old one: if 1.10 was pending and
  // is now installed, its date goes, and a store version 1.11 starts a fresh 14 days.
  ForgetInstalledUpdate();
  const std::optional<bool> lower = loaded_version.empty() ? false : RunningIsLowerThan(loaded_version);
  if (!lower) {
    // The store shows something that is no version: nothing to ask the player for.
    Log::Error(fmt::format("Check version on market failed! Error: '{}' is not a version", loaded_version));
    ForgetPendingUpdate();
  } else if (!*lower) {
    ForgetPendingUpdate();
    Log::Info(fmt::format("Version in market: '{}' no update required.", loaded_version));
  } else {
    Store().SetString(kRequiredVersion, loaded_version);
    // An existing date stays: if 1.10 was found on day 0 and 1.11 on day 10 with neither
    // installed, the 14 days still count from day 0.
    if (!Store().HasKey(kDateFirstRequire)) Utils::SetCurrentTimeToPref(kDateFirstRequire);
    Log::Warning(fmt::format("Version in market: '{}' need update.", loaded_version));
  }
  // Raised after the settings are written, since a listener may ask IsAvailableUpdateApp, which
  // reads them.
  if (OnVersionChecked()) OnVersionChecked().Invoke(loaded_version);
}

bool CheckVersionModule::ParsePage(std::string_view page) {
  constexpr size_t kWindowCharacters = 120;
  constexpr size_t kMinVersionLength = 4, kMaxVersionLength = 5;
  const size_t marker = page.find(kVersionMarker);
  if (marker == std::string_view::npos || marker == 0) return false;
  const std::string window =
      CutToCharacters(page.substr(marker + std::string_view(kVersionMarker).size()), kWindowCharacters);
  Log::Info(window);
  // Looks for a '>' followed at once by a digit. In "/div><span>1.10<" the first '>' is followed
  // by '<' and skipped; the second gives "1.10", four characters long and so accepted.
  for (size_t open = window.find('>'); open != std::string::npos; open = window.find('>', open + 1)) {
    if (open + 1 >= window.size() || !IsDigit(window[open + 1])) continue;
    const size_t close = window.find('<', open + 1);
    // The window ended inside the number, so its rest is unknown: the check ends without a
    // comparison and a pending update stays as it was.
    if (close == std::string::npos) return true;
    const std::string version = window.substr(open + 1, close - open - 1);
    const size_t length = CharacterCount(version);
    if (length >= kMinVersionLength && length <= kMaxVersionLength) {
      CompareVersion(version);
      ShowCheckResult();
    } else {
      Log::Warning(
          fmt::format("Check version on market failed! Error: wrong version size {} chars.", length));
    }
    return true;
  }
  Log::Warning("Check version on market failed! Error: not found version");
  return false;
}

}  // namespace engine
