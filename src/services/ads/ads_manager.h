#pragma once
#include <memory>
#include <string>
#include <utility>

#include "framework/ads/ad_type_flags.h"
#include "framework/core/action.h"
#include "framework/core/safe_event.h"
#include "platform/ads_mediation.h"

namespace engine {

class BaseBannerLifecycle;
using platform::AdFormat;
using platform::BannerPosition;
using platform::BannerSize;

// The one door to advertising: shows and hides the small banner, asks for interstitial and
// rewarded ads, turns the mediation's callbacks into safe events and keeps the shared ad state
// in step with it. Starts by itself 5 s after the first scene; before that, or where the device
// has no mediation, every show answers false and every fullscreen request still ends in a
// closed event on the next frame.
class AdsManager {
 public:
  static constexpr float kCreateDelay = 5;  // seconds of game time after the first scene

  // The device's mediation; without one the desktop's, which supports nothing.
  static void UseMediation(std::unique_ptr<platform::AdsMediation> mediation);
  // The self-starting module.
  static void AwakeManager();
  static void CreateManager();

  static SafeEvent<bool>& OnAdsEnabled();
  static SafeEvent<AdTypeFlags>& OnEnabledAdsChanged();
  static SafeEvent<>& OnBannerShown();
  static SafeEvent<>& OnBannerHidden();
  static SafeEvent<>& OnInterstitialShown();
  static SafeEvent<>& OnInterstitialClosed();
  static SafeEvent<>& OnRewardedShown();
  static SafeEvent<>& OnRewardedClosed();
  static SafeEvent<>& OnRewardedComplete();

  static bool IsAdsEnabled();
  static bool IsAdsEnabled(AdTypeFlags types);
  static bool IsAdsProcessing(AdFormat format);
  static void SetAdsEnabled(bool enabled);
  static void EnableAdTypes(AdTypeFlags types);
  static void DisableAdTypes(AdTypeFlags types);

  static bool IsAdReady(AdFormat format);
  static bool IsInterstitialReady() { return IsAdReady(AdFormat::Interstitial); }
  static bool IsRewardedReady() { return IsAdReady(AdFormat::Rewarded); }
  static bool IsDisplayedInterstitial();
  static bool IsDisplayedRewardedVideo();
  static std::string GetInfoLastActiveAd(AdFormat format);
  static bool GetBannerVisible();
  static std::pair<int, int> GetBannerSizeInPX();
  static BannerPosition GetAdPos();
  static BannerSize GetAdSize();
  // The promotional interstitials' own manager, made only while no ad type is enabled; or none.
  static platform::AdsMediationManager* PromoManager();
  // The card the main manager shows where it has no paid advert; nothing without a manager.
  static void SetLastPageContent(const platform::LastPageContent& content);
  static BaseBannerLifecycle* SmallBannerLifecycle();
  static void SetSmallBannerLifecycle(BaseBannerLifecycle* lifecycle);

  static void ShowSmallBanner(BannerPosition position);
  static void HideSmallBanner();
  static void RefreshSmallBannerForCurrentScene();
  static void SetBannerPosition(BannerPosition position);
  static void SetBannerSize(BannerSize size);
  static void RefreshSmallBanner(BannerPosition position, BannerSize size);
  // For the lifecycle: the mediation's own banner calls; false without a manager.
  static bool ShowBannerNow();
  static bool HideBannerNow();

  static bool Show(AdFormat format);
  static void ShowInterstitial();
  static bool ShowInterstitial(bool ignore_delay);
  static void ResetLastInterstitialTime();
  static bool ShowRewardedVideoAd();
  static bool ShowRewardedVideoAd(bool ignore_delay) { return (void)ignore_delay, ShowRewardedVideoAd(); }
  static bool TryShowRewardedVideoAd(Action successful, Action fail, bool success_on_disabled, bool not_used);
  static void ShowRewardedAd(Action success, Action fail);
  static bool ShowRewardedElseInterAd(Action successful, Action fail, bool success_on_disabled);

  // Pacing belongs to the mediation; these keep their fixed answers for older callers.
  static bool IsInterDelayPassed() { return true; }
  static bool IsRewardedDelayPassed() { return true; }
  static float GetInterDelayLeft() { return 0; }
  static float GetRewardedDelayLeft() { return 0; }
  static void SetInterDelayDone() {}
  static void ResetLastRewardedTime() {}
  static void SetRewardedDelayDone() {}

  // Information lines only in the mediation's debug mode; warnings and errors always.
  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);

  // The mediation's callbacks, public so that the shortcuts and tests reach the same path.
  static void CallEnabledAdsChanged(AdTypeFlags flags);
  static void CallMuteSoundsChanged(bool mute);
  static void CallBannerAdShown();
  static void CallBannerAdFailedToShow(const std::string& error);
  static void CallBannerAdHidden();
  static void CallInterstitialAdClosed();
  static void CallInterstitialAdFailedToShow(const std::string& error);
  static void CallRewardedAdCompleted();
  static void CallRewardedAdFailedToShow(const std::string& error);
  static void CallRewardedAdClosed();
  static void CallRewardedApply();
};

// The format's name as log lines and the tester window write it ("Banner", "Interstitial"...).
const char* AdFormatName(AdFormat format);

}  // namespace engine
