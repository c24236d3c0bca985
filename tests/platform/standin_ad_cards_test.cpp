#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/standin/standin_ads_mediation.h"

namespace platform {
namespace {

using Outcome = StandInAdsMediation::Outcome;
using Card = AdCardPresenter::Card;

// Remembers what it was asked to draw; a test closes the card as a finger or the clock would.
struct RecordingCards : AdCardPresenter {
  std::vector<std::string> drawn;
  // Holds the closing function of the latest card, where true means that the card ran its full
  // time. It is empty until ShowCard has run, and calling an empty std::function throws.
  std::function<void(bool)> close;
  void ShowBanner(BannerPosition position, std::pair<int, int> size) override {
    // Notes the position's enum number and the height, not the width, as in "banner 0 50".
    drawn.push_back("banner " + std::to_string(static_cast<int>(position)) + " " +
                    std::to_string(size.second));
  }
  void HideBanner() override { drawn.push_back("banner hidden"); }
  void ShowCard(Card card, double seconds, std::function<void(bool)> closed) override {
    // The seconds are cut to a whole number, so 5.0 reads "5".
    drawn.push_back(std::string(card == Card::Rewarded ? "rewarded" : "interstitial") + " card " +
                    std::to_string(static_cast<int>(seconds)));
    close = std::move(closed);
  }
};

// A mediation with cards, its one manager, and the callbacks it has made so far. Posted calls
// wait until the test runs them, as the next frame would.
struct CardRun {
  std::shared_ptr<RecordingCards> cards = std::make_shared<RecordingCards>();
  std::deque<std::function<void()>> posted;
  // The queue and this list are declared before the mediation and the manager, so they are
  // destroyed after them, and the callbacks that write here never outlast them in a run's
  // teardown.
  std::vector<std::string> heard;
  std::unique_ptr<StandInAdsMediation> mediation;
  std::unique_ptr<AdsMediationManager> manager;

  // The callbacks capture `this`, so a CardRun must stay at the address where it was built.
  explicit CardRun(std::deque<Outcome> outcomes) {
    StandInAdsMediation::Options options;
    options.outcomes = std::move(outcomes);
    options.cards = cards;
    mediation = std::make_unique<StandInAdsMediation>(
        std::move(options), [this](std::function<void()> call) { posted.push_back(std::move(call)); },
        [] { return 0.0; });
    manager = mediation->CreateManager({"standin-main", 7, false, true});
    AdsMediationManager::Callbacks callbacks;
    callbacks.banner_shown = [this] { heard.push_back("banner shown"); };
    callbacks.banner_hidden = [this] { heard.push_back("banner hidden"); };
    callbacks.interstitial_closed = [this] { heard.push_back("interstitial closed"); };
    callbacks.interstitial_failed = [this](const std::string&) { heard.push_back("interstitial failed"); };
    callbacks.rewarded_completed = [this] { heard.push_back("rewarded completed"); };
    callbacks.rewarded_closed = [this] { heard.push_back("rewarded closed"); };
    callbacks.rewarded_failed = [this](const std::string&) { heard.push_back("rewarded failed"); };
    manager->SetCallbacks(std::move(callbacks));
  }
  void RunPosted() {
    // Each call is taken off the queue before it runs, and calls posted meanwhile are run in the
    // same drain.
    while (!posted.empty()) {
      auto call = std::move(posted.front());
      posted.pop_front();
      call();
    }
  }
};

TEST(StandInAdCards, AFullScreenCardEndsInOneEventOnlyWhenItGoesAndARewardNeedsTheWholeCard) {
  struct Case {
    AdFormat format;
    Outcome outcome;
    // What the test passes to the card's closing function. A reward needs both this and the
    // Watched outcome: Skipped gives none even when the card runs to its end.
    bool ran_to_end;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {AdFormat::Interstitial, Outcome::Watched, false, {"interstitial closed"}},
      {AdFormat::Interstitial, Outcome::Watched, true, {"interstitial closed"}},
      {AdFormat::Rewarded, Outcome::Watched, true, {"rewarded completed", "rewarded closed"}},
      {AdFormat::Rewarded, Outcome::Watched, false, {"rewarded closed"}},  // closed early
      {AdFormat::Rewarded, Outcome::Skipped, true, {"rewarded closed"}},
  };
  for (const Case& c : cases) {
    CardRun run({c.outcome});
    run.manager->Show(c.format);
    ASSERT_EQ(run.cards->drawn.size(), 1u);
    EXPECT_EQ(run.cards->drawn[0],
              c.format == AdFormat::Rewarded ? "rewarded card 5" : "interstitial card 5");
    // If Show itself had posted an end event, it would come out here, with the card still up.
    run.RunPosted();
    EXPECT_TRUE(run.heard.empty()) << "nothing ends while the card is up";
    EXPECT_FALSE(run.manager->IsReady(c.format)) << "no second advert over the first";
    run.cards->close(c.ran_to_end);
    EXPECT_TRUE(run.heard.empty()) << "the end arrives later than the close";
    run.RunPosted();
    EXPECT_EQ(run.heard, c.heard);
  }
}

TEST(StandInAdCards, AFailedAdvertDrawsNoCardAndAClosedManagerHearsNothing) {
  CardRun failing({Outcome::Failed});
  failing.manager->Show(AdFormat::Interstitial);
  failing.RunPosted();
  // A failure is still reported through a posted call, but the presenter is never asked for a
  // card.
  EXPECT_TRUE(failing.cards->drawn.empty());
  EXPECT_EQ(failing.heard, std::vector<std::string>{"interstitial failed"});

  CardRun gone({Outcome::Watched});
  gone.manager->Show(AdFormat::Rewarded);
  // The card outlives its manager here, so its closing function is called after the manager is
  // destroyed and must end quietly, without a completed or closed event.
  gone.manager.reset();
  gone.cards->close(true);
  gone.RunPosted();
  EXPECT_TRUE(gone.heard.empty());
}

TEST(StandInAdCards, TheBannerStripFollowsItsPlaceAndSizeAndGoesWithTheManager) {
  // No outcomes are given, as a banner shows without one.
  CardRun run({});
  run.manager->SetBannerPosition(BannerPosition::TopCenter);
  EXPECT_TRUE(run.cards->drawn.empty()) << "no strip before the banner is shown";
  run.manager->Show(AdFormat::Banner);
  // Changing the size of a visible strip draws it again, with height 100 instead of 50. The size
  // survives hiding, so the next Show draws 100 at once, and destroying the manager hides the
  // strip.
  run.manager->SetBannerSize(BannerSize::Large);
  run.manager->HideBanner();
  run.manager->Show(AdFormat::Banner);
  run.manager.reset();
  EXPECT_EQ(run.cards->drawn, (std::vector<std::string>{"banner 0 50", "banner 0 100", "banner hidden",
                                                        "banner 0 100", "banner hidden"}));
}

}  // namespace
}  // namespace platform
