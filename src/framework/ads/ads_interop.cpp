/*
 * Keeps one lazily built advertising state for the process, which every accessor reaches through
 * State(). The first access restores the enabled types from the settings, and a later InitAndGetAd
 * narrows them to the caller's masks. Changes to the enabled types pass through SetEnabledAds,
 * which stores them before publishing; the mute and fullscreen values live in memory only.
 */
#include "framework/ads/ads_interop.h"

#include <optional>

#include "engine/application.h"
#include "engine/engine.h"
#include "framework/services/next_frame_call.h"
#include "framework/utility/target_platform.h"
#include "platform/platform.h"

namespace engine {
namespace {

struct AdsState {
  SafeEvent<AdTypeFlags> enabled_changed;
  SafeEvent<bool> muted_changed;
  SafeEvent<bool> fullscreen_changed;
  AdTypeFlags enabled = AdTypeFlags::None;
  AdTypeFlags minimum = AdTypeFlags::None;
  AdTypeFlags supported = AdTypeFlags::Everything;
  bool muted = false;
  bool fullscreen_visible = false;
};

std::optional<AdsState>& Slot() {
  static std::optional<AdsState> state;
  // The static initialiser hands over the reset just once. When the reset runs it empties the
  // slot, and the next State() call starts again from the defaults.
  static const bool registered = (AddProcessReset([] { Slot().reset(); }), true);
  (void)registered;
  return state;
}

AdsState& State() {
  auto& slot = Slot();
  if (!slot) {
    // The slot must be filled before InitAndGetAd runs, because that calls State() again and would
    // otherwise recurse without end.
    slot.emplace();
    AdsInterop::InitAndGetAd(AdTypeFlags::Everything, AdTypeFlags::None);
  }
  return *slot;
}

platform::SettingsStore& Settings() { return Application::GetPlatform().GetSettings(); }

}  // namespace

AdTypeFlags AdsInterop::InitAndGetAd(AdTypeFlags supported, AdTypeFlags minimum) {
  AdsState& s = State();
  s.supported = supported;
  s.minimum = minimum;
  platform::SettingsStore& settings = Settings();
  AdTypeFlags stored;
  // The current key wins; without it, a nonzero old key leaves just the minimum. With neither, the
  // types already enabled are kept, or all supported ones on the first run.
  if (settings.HasKey(kEnabledKey)) {
    stored = static_cast<AdTypeFlags>(settings.GetInt(kEnabledKey, static_cast<int>(supported)));
  } else if (settings.GetInt(kOldDisabledKey, 0) != 0) {
    stored = minimum;
  } else {
    stored = s.enabled != AdTypeFlags::None ? s.enabled : supported;
  }
  // The minimum is added after the cut, so stored settings can't remove it: supported 7, minimum 1
  // and stored 12 give 1 | (7 & 12) = 5.
  const AdTypeFlags result = minimum | (supported & stored);
  // While nothing is enabled yet, the restored value is set without being stored or published.
  // Later calls go through SetEnabledAds, so a changed result reaches the settings and the
  // subscribers.
  if (s.enabled != AdTypeFlags::None) {
    SetEnabledAds(result);
  } else {
    s.enabled = result;
  }
  return result;
}

AdTypeFlags AdsInterop::EnabledAds() { return State().enabled; }

void AdsInterop::SetEnabledAds(AdTypeFlags value) {
  AdsState& s = State();
  const AdTypeFlags v = s.minimum | (value & s.supported);
  if (v == s.enabled) return;
  platform::SettingsStore& settings = Settings();
  settings.SetInt(kEnabledKey, static_cast<int>(v));
  // The old key has no say once the new one exists, so it goes with the first stored change.
  settings.DeleteKey(kOldDisabledKey);
  NextFrameCall::SavePrefs();
  // Set before the event, so a handler that asks EnabledAds() already sees the new value.
  s.enabled = v;
  s.enabled_changed.Invoke(v);
}

AdTypeFlags AdsInterop::MinimumAds() { return State().minimum; }
AdTypeFlags AdsInterop::SupportedAds() { return State().supported; }

bool AdsInterop::MuteSounds() { return State().muted; }

void AdsInterop::SetMuteSounds(bool muted) {
  AdsState& s = State();
  if (s.muted == muted) return;
  s.muted = muted;
  s.muted_changed.Invoke(muted);
}

bool AdsInterop::IsFullscreenAdVisible() { return State().fullscreen_visible; }

void AdsInterop::SetFullscreenAdVisible(bool visible) {
  AdsState& s = State();
  s.fullscreen_visible = visible;
  s.fullscreen_changed.Invoke(visible);
}

bool AdsInterop::AllowAdditionalAd() {
  return HasFlag(EnabledAds(), AdTypeFlags::Interstitial) && Utils::IsMobilePlatform();
}

SafeEvent<AdTypeFlags>& AdsInterop::OnEnabledAdsChanged() { return State().enabled_changed; }
SafeEvent<bool>& AdsInterop::OnMuteSoundsChanged() { return State().muted_changed; }
SafeEvent<bool>& AdsInterop::OnFullscreenAdVisibilityChanged() { return State().fullscreen_changed; }

}  // namespace engine
