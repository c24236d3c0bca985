#pragma once
#include <set>
#include <string>

#include "services/ads/interstitial_ads_base_offer.h"

namespace engine {

// This game's interstitial between scenes: on leaving any scene but the main menu and the
// rate-me dialogue.
class InterstitialAdsOffer : public InterstitialAdsBaseOffer {
 public:
  std::set<std::string> ScenesList() const override;

 protected:
  bool CanBeShown(const std::string& current_scene) const override;
};

}  // namespace engine
