/*
 * Tries to put an interstitial in front of a scene change, through the main mediation or the
 * promotional manager. Each TryShow asks CanBeShown about the scene being left, then tries the ad,
 * and calls OnShow only after the show has been requested. ShowWithAds is answered on that path
 * alone; each refusal or failure gives Skipped.
 */
#include "services/ads/interstitial_ads_base_offer.h"

#include "framework/ads/ads_interop.h"
#include "framework/scenes/scenes.h"
#include "services/ads/ads_manager.h"

namespace engine {
namespace {

bool IsBootScene(const std::string& scene) { return scene == EnumName(Scenes::InitScene); }

}  // namespace

bool InterstitialAdsBaseOffer::CanBeShown(const std::string& current_scene) const {
  if (IsBootScene(current_scene)) return false;
  // The list names exclusions here, so an empty one lets every scene but the boot scene through;
  // the promotional offer below reads its list the other way round.
  return !ScenesList().contains(current_scene);
}

OfferReply InterstitialAdsBaseOffer::TryShow(const std::string& current_scene, const std::string&) {
  if (!CanBeShown(current_scene)) return OfferReply::Skipped;
  if (!AdsManager::Show(AdFormat::Interstitial)) return OfferReply::Skipped;
  OnShow(current_scene);
  return OfferReply::ShowWithAds;
}

bool PremiumInterAdBaseOffer::CanBeShown(const std::string& current_scene) const {
  if (IsBootScene(current_scene) || AdsInterop::AllowAdditionalAd()) return false;
  const std::set<std::string> scenes = ScenesList();
  return !scenes.empty() && scenes.contains(current_scene);
}

OfferReply PremiumInterAdBaseOffer::TryShow(const std::string& current_scene, const std::string&) {
  if (!CanBeShown(current_scene)) return OfferReply::Skipped;
  platform::AdsMediationManager* promo = AdsManager::PromoManager();
  if (!promo) {
    AdsManager::Log("Show Promo Interstitial failed. Promo Ads Manager bridge not initialized");
    return OfferReply::Skipped;
  }
  if (AdsInterop::IsFullscreenAdVisible()) {
    AdsManager::LogWarning("Show Promo Interstitial failed. Fullscreen Ad already visible");
    return OfferReply::Skipped;
  }
  if (!promo->IsReady(AdFormat::Interstitial)) return OfferReply::Skipped;
  // Readiness is checked before this, so an ad that is not ready leaves the flag untouched. The
  // flag is set before the callback runs, so listeners already find a full-screen ad marked as
  // visible.
  AdsInterop::SetFullscreenAdVisible(true);
  if (AdsManager::OnInterstitialShown()) AdsManager::OnInterstitialShown().Invoke();
  AdsManager::Log("Call Show Promo Interstitial");
  promo->Show(AdFormat::Interstitial);
  OnShow(current_scene);
  return OfferReply::ShowWithAds;
}

}  // namespace engine
