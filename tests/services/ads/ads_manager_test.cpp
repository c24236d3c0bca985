#include "services/ads/ads_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "framework/ads/ads_interop.h"
#include "framework/framework_driver.h"
#include "framework/services/next_frame_call.h"
#include "platform/standin/standin_ads_mediation.h"
#include "services/ads/base_banner_lifecycle.h"

namespace engine {
namespace {

using Outcome = platform::StandInAdsMediation::Outcome;

// What the ads manager told the game, in order.
struct AdsHeard : Tracked {
  std::vector<std::string> events;
  void InterstitialShown() { events.push_back("interstitial shown"); }
  void InterstitialClosed() { events.push_back("interstitial closed"); }
  void RewardedShown() { events.push_back("rewarded shown"); }
  void RewardedClosed() { events.push_back("rewarded closed"); }
  void RewardedComplete() { events.push_back("rewarded complete"); }
  void AdsEnabled(bool on) { events.push_back(on ? "enabled" : "disabled"); }
  void Listen() {
    AdsManager::OnInterstitialShown().Add(this, &AdsHeard::InterstitialShown);
    AdsManager::OnInterstitialClosed().Add(this, &AdsHeard::InterstitialClosed);
    AdsManager::OnRewardedShown().Add(this, &AdsHeard::RewardedShown);
    AdsManager::OnRewardedClosed().Add(this, &AdsHeard::RewardedClosed);
    AdsManager::OnRewardedComplete().Add(this, &AdsHeard::RewardedComplete);
    AdsManager::OnAdsEnabled().Add(this, &AdsHeard::AdsEnabled);
  }
};

// Keeps only the wish to be visible and counts how often the manager really asks for the banner.
// IsVisible stays false, so the mark is the one sign that a banner was asked for.
struct MarkedLifecycle : BaseBannerLifecycle {
  bool marked = false;
  int internal_shows = 0;
  void Show() override { marked = true; }
  void Hide() override { marked = false; }
  void RefreshForCurrentScene() override {}
  bool IsVisible() const override { return false; }
  bool IsMarkedVisible() const override { return marked; }
  void InternalShow() override { ++internal_shows; }
  void InternalHide() override {}
  bool IsInternalEnabled() override { return true; }
  bool IsVisibleOnScene(const std::string&) const override { return true; }
};

// One run of the game on the stepped platform.
struct AdsRun {
  // Declared first and so destroyed last: the listener goes before the driver it ran on.
  testing::FrameworkDriver driver;
  platform::StandInAdsMediation* mediation = nullptr;
  AdsHeard heard;

  // A stand-in mediation with these outcomes, made the manager's, and the events heard.
  void UseStandIn(std::deque<Outcome> outcomes, double interval = 0) {
    platform::StandInAdsMediation::Options options;
    options.outcomes = std::move(outcomes);
    options.interstitial_interval = interval;
    options.debug = true;
    auto made = std::make_unique<platform::StandInAdsMediation>(
        std::move(options), [](std::function<void()> call) { NextFrameCall::Add(std::move(call)); },
        [] { return Time::RealNow(); });
    // Ownership moves to AdsManager on the next line. This plain pointer is kept for adding
    // outcomes and reading records, and must not be used once the manager has let the mediation
    // go.
    mediation = made.get();
    AdsManager::UseMediation(std::move(made));
    heard.Listen();
  }
  // Counts by text and not by level, so information lines are found as well.
  size_t Warnings(const std::string& text) const { return driver.LogLines(text).size(); }
};

struct AdsManagerTest : ::testing::Test, AdsRun {};

TEST_F(AdsManagerTest, WithoutMediationNothingIsShownAndAFullscreenRequestStillEndsNextFrame) {
  heard.Listen();  // the desktop's mediation, which supports nothing
  AdsManager::AwakeManager();
  // One second past the delay, so the result is not merely a manager still waiting to be made.
  driver.Seconds(AdsManager::kCreateDelay + 1);
  EXPECT_FALSE(AdsManager::IsInterstitialReady());

  AdsManager::ShowInterstitial();
  EXPECT_EQ(Warnings("Show Interstitial failed: Ads Manager bridge not found"), 1u);
  EXPECT_TRUE(heard.events.empty());
  // A request that could not be shown still gets its closed event one frame later, so a game that
  // waits for the close can go on.
  driver.Frame();
  EXPECT_EQ(heard.events, std::vector<std::string>{"interstitial closed"});
  EXPECT_FALSE(AdsInterop::IsFullscreenAdVisible());
  EXPECT_EQ(AdsManager::GetBannerSizeInPX(), (std::pair<int, int>{0, 0}));
}

TEST_F(AdsManagerTest, TheManagerIsMadeOnlyFiveSecondsAfterStartAndGetsTheMuteOfThatMoment) {
  UseStandIn({});
  // Set before the manager exists; its creation must pick the value up.
  AdsInterop::SetMuteSounds(true);
  AdsManager::AwakeManager();
  // Half a second short of the delay; the next step of one second ends half a second past it.
  driver.Seconds(AdsManager::kCreateDelay - 0.5);
  EXPECT_TRUE(mediation->ManagersMade().empty());
  driver.Seconds(1);
  ASSERT_FALSE(mediation->ManagersMade().empty());
  EXPECT_TRUE(mediation->ManagersMade().front().muted);
  // Nothing was said about consent in this test, so these are the defaults: no user consent, and
  // opted out of sale.
  EXPECT_FALSE(mediation->Global().user_consent);
  EXPECT_TRUE(mediation->Global().ccpa_opted_out_of_sale);
}

TEST_F(AdsManagerTest, ASecondFullscreenRequestWhileOneShowsOnlyWarns) {
  // A second outcome is at hand, so the refusal below comes from the advert already visible and
  // not from a lack of adverts.
  UseStandIn({Outcome::Watched, Outcome::Watched});
  AdsManager::CreateManager();
  ASSERT_TRUE(AdsManager::ShowInterstitial(false));
  EXPECT_TRUE(AdsInterop::IsFullscreenAdVisible());
  EXPECT_FALSE(AdsManager::ShowInterstitial(false));
  EXPECT_EQ(Warnings("Show error: Fullscreen Ad already visible"), 1u);
  driver.Frames(3);
  // The refused request adds no event of its own, neither shown nor closed.
  EXPECT_EQ(heard.events, (std::vector<std::string>{"interstitial shown", "interstitial closed"}));
}

TEST_F(AdsManagerTest, EveryFullscreenShowEndsInExactlyOneEndEventAndNeverInsideTheShowCall) {
  struct Case {
    AdFormat format;
    Outcome outcome;
    std::vector<std::string> after;
  };
  const std::vector<Case> cases = {
      {AdFormat::Interstitial, Outcome::Watched, {"interstitial shown", "interstitial closed"}},
      {AdFormat::Interstitial, Outcome::Failed, {"interstitial shown", "interstitial closed"}},
      {AdFormat::Rewarded, Outcome::Watched, {"rewarded shown", "rewarded complete", "rewarded closed"}},
      {AdFormat::Rewarded, Outcome::Skipped, {"rewarded shown", "rewarded closed"}},
      {AdFormat::Rewarded, Outcome::Failed, {"rewarded shown", "rewarded closed"}},
  };
  UseStandIn({});
  AdsManager::CreateManager();
  for (const Case& c : cases) {
    // One manager serves all the cases, with one outcome added just before each show. If a case
    // left the advert marked visible, the next Show would be refused.
    mediation->AddOutcome(c.outcome);
    heard.events.clear();
    ASSERT_TRUE(AdsManager::Show(c.format));
    EXPECT_EQ(heard.events.size(), 1u) << "only the shown event inside the call";
    driver.Frames(3);
    EXPECT_EQ(heard.events, c.after);
    EXPECT_FALSE(AdsInterop::IsFullscreenAdVisible());
  }
}

TEST(AdsManagerRewardedTest, TheSuccessCallbackRunsOnlyWhenWatchedToTheEndAndTheFailureOneOtherwise) {
  struct Case {
    Outcome outcome;
    int successes, failures;
  };
  // Unavailable is the case in which no advert can start at all; the failure callback must run for
  // it too, or the caller would wait for ever.
  for (const Case& c : {Case{Outcome::Watched, 1, 0}, Case{Outcome::Skipped, 0, 1},
                        Case{Outcome::Failed, 0, 1}, Case{Outcome::Unavailable, 0, 1}}) {
    AdsRun run;  // a fresh run: the manager is made once per run
    run.UseStandIn({c.outcome});
    AdsManager::CreateManager();
    int successes = 0, failures = 0;
    AdsManager::TryShowRewardedVideoAd([&] { ++successes; }, [&] { ++failures; }, false, false);
    run.driver.Frames(3);
    EXPECT_EQ(successes, c.successes) << static_cast<int>(c.outcome);
    EXPECT_EQ(failures, c.failures) << static_cast<int>(c.outcome);
    EXPECT_FALSE(AdsInterop::IsFullscreenAdVisible());
  }
}

TEST_F(AdsManagerTest, WithRewardedAdsDisabledARewardIsGrantedOnceOnTheNextFrameWithoutAnyMediation) {
  AdsManager::DisableAdTypes(AdTypeFlags::Rewarded);
  heard.Listen();
  EXPECT_TRUE(AdsManager::IsAdReady(AdFormat::Rewarded));
  int successes = 0;
  EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd([&] { ++successes; }, nullptr, false, false));
  // The reward must not arrive inside the call, just as with a real advert.
  EXPECT_EQ(successes, 0);
  // Three frames and not one, so that a reward granted twice would be noticed.
  driver.Frames(3);
  EXPECT_EQ(successes, 1);
  // No "rewarded shown" here, since no advert appeared.
  EXPECT_EQ(heard.events, (std::vector<std::string>{"rewarded complete", "rewarded closed"}));
}

TEST_F(AdsManagerTest, AnInterstitialNotReadyAnswersFalseWithAnInformationLineOnly) {
  // Two outcomes are given, so only the 30 second interval can hold back the second advert.
  UseStandIn({Outcome::Watched, Outcome::Watched}, /*interval=*/30);
  AdsManager::CreateManager();
  ASSERT_TRUE(AdsManager::Show(AdFormat::Interstitial));
  driver.Frames(3);
  // Emptied so that the level check below covers only the lines of the refused request.
  driver.ClearLog();
  EXPECT_FALSE(AdsManager::Show(AdFormat::Interstitial)) << "paced by the mediation";
  EXPECT_EQ(Warnings("Show Interstitial failed. Ad not ready."), 1u);
  for (const auto& line : driver.Platform().GetLog().Lines())
    EXPECT_EQ(line.level, LogLevel::Info) << line.text;
  EXPECT_FALSE(AdsInterop::IsFullscreenAdVisible());
  // 31 seconds take the clock past the interval, and the second advert becomes ready.
  driver.Seconds(31);
  EXPECT_TRUE(AdsManager::IsInterstitialReady());
}

TEST_F(AdsManagerTest, ABannerPositionAskedForEarlyIsAppliedAtCreation) {
  UseStandIn({});
  // Made before the banner is asked for and not handed over by the test: constructing it is enough
  // for the manager to find it.
  MarkedLifecycle lifecycle;
  // With no manager yet, the position cannot be passed on, which gives the warning, but it is
  // remembered along with the wish to show the banner.
  AdsManager::ShowSmallBanner(BannerPosition::TopLeft);
  EXPECT_EQ(Warnings("SetBannerPosition TopLeft failed: Ads Manager Bridge not intialized"), 1u);
  AdsManager::CreateManager();
  EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::TopLeft);
  // Creation acts on the remembered wish exactly once.
  EXPECT_EQ(lifecycle.internal_shows, 1) << "the banner asked for before the manager is shown now";
}

TEST_F(AdsManagerTest, DisablingAllAdTypesTurnsTheMediationsFormatsOffAndTellsListeners) {
  UseStandIn({});
  AdsManager::CreateManager();
  // Shows that the format was on beforehand, so that the checks below prove a change.
  ASSERT_TRUE(AdsManager::IsAdsProcessing(AdFormat::Interstitial));
  AdsManager::SetAdsEnabled(false);
  for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded})
    EXPECT_FALSE(AdsManager::IsAdsProcessing(f));
  // Three formats go off, yet listeners hear of it once.
  EXPECT_EQ(heard.events, std::vector<std::string>{"disabled"});
}

}  // namespace
}  // namespace engine
