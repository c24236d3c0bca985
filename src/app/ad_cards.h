#pragma once
#include <functional>
#include <utility>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "platform/standin/standin_ads_mediation.h"

namespace engine {

// The stand-in's placeholder adverts, drawn over everything on a canvas of their own: a small
// strip for the banner, and a full-screen card with a count-down and a small close button at the
// top for an interstitial or a rewarded advert. They say plainly that no real advert is shown.
class PlaceholderAdCards : public platform::AdCardPresenter {
 public:
  ~PlaceholderAdCards() override;
  void ShowBanner(platform::BannerPosition position, std::pair<int, int> size_in_pixels) override;
  void HideBanner() override;
  void ShowCard(Card card, double seconds, std::function<void(bool ran_to_end)> closed) override;

  // The largest sorting order: above the curtain and every panel, as a real advert is.
  static constexpr int kSortingOrder = 32767;

 private:
  Object& Canvas();

  Ref<Object> canvas_;
  Ref<Object> banner_;
};

}  // namespace engine
