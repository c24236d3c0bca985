/*
 * Hands SelfCreatedOffers three factories, one for each kind of offer; no offer is made here, and
 * each call of a factory makes a new one.
 */
#include "app/offer_list.h"

#include <memory>

#include "framework/scenes/scene_offer.h"
#include "framework/scenes/sleepless_scene_offer.h"
#include "services/ads/interstitial_ads_offer.h"
#include "services/rate_me/rate_me_offer.h"

namespace engine {

void RegisterSceneOffers() {
  SelfCreatedOffers::Register([] { return std::make_unique<SleeplessSceneOffer>(); });
  SelfCreatedOffers::Register([] { return std::make_unique<InterstitialAdsOffer>(); });
  SelfCreatedOffers::Register([] { return std::make_unique<rate_me::RateMeOffer>(); });
}

}  // namespace engine
