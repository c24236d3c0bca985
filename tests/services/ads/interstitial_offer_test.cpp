/*
 * Checks what a scene change does when the loader has an interstitial to offer: when it waits for
 * the advert, when it goes on at once and when no advert is asked for. The fixture registers the
 * offer but creates no manager. UseStandIn does that with a script of outcomes, so a test that
 * leaves it out covers the time before the manager exists. GoTo runs frames until the change ends,
 * and the tests judge it by the active scene and the log.
 */
#include "services/ads/interstitial_ads_offer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/scene_loading.h"
#include "framework/ads/ads_interop.h"
#include "framework/framework_driver.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/services/next_frame_call.h"
#include "platform/standin/standin_ads_mediation.h"
#include "platform/temp_folder.h"
#include "services/ads/ads_manager.h"

namespace engine {
namespace {

using Outcome = platform::StandInAdsMediation::Outcome;

// Scene changes on the real frame loop, with the game's interstitial offer and a scripted
// stand-in mediation.
struct InterstitialOfferTest : ::testing::Test {
  TempFolder resources;
  testing::FrameworkDriver driver{resources.Path()};
  // Borrowed: AdsManager takes over the mediation in UseStandIn. Null until then, so AddOutcome
  // may be called only after it.
  platform::StandInAdsMediation* mediation = nullptr;

  InterstitialOfferTest() {
    SceneLoading::Get().SetBuildList({"InitScene", "MainMenu", "SceneLocations", "RateMeScene", "Kitchen"},
                                     [](const std::string&, Scene&, std::string&) { return true; });
    SceneLoading::Get().LoadNow("InitScene");
    SceneLoaderBase::AddOffer(std::make_shared<InterstitialAdsOffer>());
  }
  void UseStandIn(std::deque<Outcome> outcomes) {
    platform::StandInAdsMediation::Options options;
    options.outcomes = std::move(outcomes);
    options.debug = true;  // the information lines are what the tests read
    auto made = std::make_unique<platform::StandInAdsMediation>(
        std::move(options), [](std::function<void()> call) { NextFrameCall::Add(std::move(call)); },
        [] { return Time::RealNow(); });
    // Taken before the move, because made is empty afterwards.
    mediation = made.get();
    AdsManager::UseMediation(std::move(made));
    AdsManager::CreateManager();
  }
  std::string Active() { return SceneLoaderBase::GetCurrentSceneName(); }
  // Frames until the change has ended; how many it took.
  int GoTo(const std::string& scene) {
    SceneLoaderBase::SwitchToScene(scene);
    int frames = 0;
    // The cap keeps a change that is held for ever from hanging the test; a result of 600 can mean
    // that it never ended.
    for (; frames < 600 && SceneLoaderBase::IsLoadingLevel(); ++frames) driver.Frame();
    return frames;
  }
  size_t Lines(const std::string& text) const { return driver.LogLines(text).size(); }
};

TEST_F(InterstitialOfferTest, LeavingTheBootSceneBeforeTheManagerExistsGoesOnAtOnce) {
  GoTo("MainMenu");
  EXPECT_EQ(Active(), "MainMenu");
  EXPECT_EQ(Lines("Show Interstitial failed: Ads Manager bridge not found"), 1u);
  EXPECT_FALSE(AdsInterop::IsFullscreenAdVisible());
}

TEST_F(InterstitialOfferTest, TheChangeWaitsForTheAdAndGoesOnAfterItWhetherItClosesOrFails) {
  // Where the game stood when the ad ended.
  struct Watch : Tracked {
    // One entry for each close event, so comparing the whole list also shows that the event came
    // exactly once.
    std::vector<std::string> scenes_at_close;
    void Closed() { scenes_at_close.push_back(SceneLoaderBase::GetCurrentSceneName()); }
  } watch;
  UseStandIn({});
  AdsManager::OnInterstitialClosed().Add(&watch, &Watch::Closed);
  for (Outcome outcome : {Outcome::Watched, Outcome::Failed}) {
    GoTo("SceneLocations");  // no advert left in the script: the change goes on
    // Drops whatever the move to SceneLocations reported, leaving only the change under test.
    watch.scenes_at_close.clear();
    mediation->AddOutcome(outcome);
    GoTo("Kitchen");
    EXPECT_EQ(Active(), "Kitchen") << static_cast<int>(outcome);
    // SceneLocations in the record means the old scene was still active when the advert ended,
    // after a failure just as after a watched one.
    EXPECT_EQ(watch.scenes_at_close, std::vector<std::string>{"SceneLocations"}) << static_cast<int>(outcome);
    EXPECT_FALSE(AdsInterop::IsFullscreenAdVisible());
  }
}

TEST_F(InterstitialOfferTest, NoInterstitialIsAskedForOnLeavingTheMenuOrTheRateMeScene) {
  // Three outcomes are ready, so a count of zero requests below is not owed to an empty script.
  UseStandIn({Outcome::Watched, Outcome::Watched, Outcome::Watched});
  for (const char* left : {"MainMenu", "RateMeScene"}) {
    GoTo(left);
    // In the second round the way to RateMeScene leaves Kitchen, which does ask for an advert;
    // clearing here limits the count to the departure that follows.
    driver.ClearLog();
    GoTo("Kitchen");
    EXPECT_EQ(Active(), "Kitchen");
    EXPECT_EQ(Lines("Call Show Interstitial"), 0u) << left;
  }
  GoTo("SceneLocations");
  EXPECT_EQ(Lines("Call Show Interstitial"), 1u) << "leaving the kitchen does";
}

TEST_F(InterstitialOfferTest, AnAdStillOnScreenSkipsTheOfferWithTheFullscreenWarning) {
  UseStandIn({Outcome::Watched});
  GoTo("SceneLocations");
  // Set by hand with no advert behind it, so a change that waited for a close would use up the 120
  // frames below, a tighter bound than the 600 of GoTo.
  AdsInterop::SetFullscreenAdVisible(true);
  SceneLoaderBase::SwitchToScene("Kitchen");
  for (int i = 0; i < 120 && SceneLoaderBase::IsLoadingLevel(); ++i) driver.Frame();
  EXPECT_EQ(Active(), "Kitchen") << "skipped: the change did not wait";
  EXPECT_EQ(Lines("Show Interstitial failed: Fullscreen Ad already visible"), 1u);
}

}  // namespace
}  // namespace engine
