#pragma once
#include <functional>

#include "platform/ads_mediation.h"

namespace engine {

// How the game's framework and stories show and hide the small banner: the program hands in the
// advertising service's two calls at start; until then both do nothing.
class SmallBanner {
 public:
  using ShowCall = std::function<void(platform::BannerPosition)>;
  using HideCall = std::function<void()>;

  static void SetCalls(ShowCall show, HideCall hide);
  // Undefined leaves the position to the banner's lifecycle.
  static void Show(platform::BannerPosition position = platform::BannerPosition::Undefined);
  static void Hide();
};

}  // namespace engine
