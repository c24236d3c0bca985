#include "app/ads_setup.h"

#include <memory>

#include "app/ad_cards.h"
#include "engine/core/time.h"
#include "framework/services/next_frame_call.h"
#include "platform/standin/standin_ads_mediation.h"
#include "services/ads/ads_manager.h"

namespace engine {

void UseDeviceAdsMediation(const platform::Device& device, const platform::TesterWorld* script) {
  // The stand-in paces interstitials as a mediation would, so that a quick run of scenes does
  // not meet one at every change.
  constexpr double kInterstitialInterval = 30;  // seconds
  if (!device.IsMobile()) {
    AdsManager::UseMediation(nullptr);
    return;
  }
  platform::StandInAdsMediation::Options options;
  options.interstitial_interval = kInterstitialInterval;
  options.cards = std::make_shared<PlaceholderAdCards>();
  if (script) {
    options.outcomes.assign(script->ad_outcomes.begin(), script->ad_outcomes.end());
  } else {
    options.when_used_up = platform::StandInAdsMediation::Outcome::Watched;
  }
  AdsManager::UseMediation(std::make_unique<platform::StandInAdsMediation>(
      std::move(options), [](std::function<void()> call) { NextFrameCall::Add(std::move(call)); },
      [] { return Time::RealNow(); }));
}

}  // namespace engine
