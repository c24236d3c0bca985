/*
 * Passes the banner's show and hide on to AdsManager, and answers whether this object may show
 * one.
 */
#include "services/ads/small_banner_ad_lifecycle.h"

#include "services/ads/ads_manager.h"

namespace engine {

void SmallBannerAdLifecycle::InternalShow() {
  if (!AdsManager::ShowBannerNow()) AdsManager::Log("Show banner failed: Internal manager not initialzied");
}

void SmallBannerAdLifecycle::InternalHide() { AdsManager::HideBannerNow(); }

bool SmallBannerAdLifecycle::IsInternalEnabled() {
  BaseBannerLifecycle* registered = AdsManager::SmallBannerLifecycle();
  if (!registered) {
    AdsManager::Log("Show banner failed: Banner Lifecycle not found");
    return false;
  }
  // A lifecycle that another has replaced gets false without a log line; only the registered one
  // goes on to the check of small ads.
  if (registered != this) return false;
  if (AdsManager::IsAdsEnabled(AdTypeFlags::Small)) return true;
  AdsManager::Log("Show banner failed: Banner manager is disabled");
  return false;
}

}  // namespace engine
