#pragma once
#include "framework/ads/ad_type_flags.h"
#include "framework/core/safe_event.h"

namespace engine {

// The advertising state that the framework and the ads services share without knowing each
// other: which ad types the build supports, must keep and has enabled (stored in the settings),
// whether the game's sounds are muted and whether a fullscreen ad is on screen. Each change is
// published as a safe event. On first use the supported types are all, the minimum none, and
// the enabled ones are restored from the settings.
class AdsInterop {
 public:
  static constexpr const char* kEnabledKey = "typesadsavailable";
  static constexpr const char* kOldDisabledKey = "AdmobDisabled";  // read while the new key is absent

  // Sets both masks and restores the enabled types from the settings; the result.
  static AdTypeFlags InitAndGetAd(AdTypeFlags supported, AdTypeFlags minimum);

  static AdTypeFlags EnabledAds();
  // Keeps the minimum and only supported types; a change is stored, saved next frame and published.
  static void SetEnabledAds(AdTypeFlags value);
  static AdTypeFlags MinimumAds();
  static AdTypeFlags SupportedAds();

  // Published only when the value changes.
  static void SetMuteSounds(bool muted);
  static bool MuteSounds();
  static bool IsFullscreenAdVisible();
  // Published every time, also with an unchanged value.
  static void SetFullscreenAdVisible(bool visible);
  // Interstitials are enabled and the game runs on a phone or tablet.
  static bool AllowAdditionalAd();

  static SafeEvent<AdTypeFlags>& OnEnabledAdsChanged();
  static SafeEvent<bool>& OnMuteSoundsChanged();
  static SafeEvent<bool>& OnFullscreenAdVisibilityChanged();
};

}  // namespace engine
