#include "services/ads/interstitial_ads_offer.h"

#include "framework/scenes/scenes.h"

namespace engine {

std::set<std::string> InterstitialAdsOffer::ScenesList() const {
  return {std::string(EnumName(Scenes::MainMenu)), std::string(EnumName(Scenes::RateMeScene))};
}

// Unlike the base, leaving the boot scene is not ruled out here: the manager, made later, refuses.
bool InterstitialAdsOffer::CanBeShown(const std::string& current_scene) const {
  return !ScenesList().contains(current_scene);
}

}  // namespace engine
