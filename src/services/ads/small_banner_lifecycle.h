#pragma once
#include <string>

#include "services/ads/small_banner_ad_lifecycle.h"

namespace engine {

// This game's small banner: off on the rate-me scene and the eight location scenes, at the
// bottom left on the menu, the map and the picture games, at the bottom centre elsewhere.
class SmallBannerLifecycle : public SmallBannerAdLifecycle {
 public:
  // The self-starting module: makes the game's lifecycle, kept for the whole run.
  static void StaticAwake();

  bool IsVisibleOnScene(const std::string& scene_name) const override;
  platform::BannerPosition GetPositionOnScene(const std::string& scene_name) const override;
};

}  // namespace engine
