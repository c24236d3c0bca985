#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads_mediation.h"
#include "platform/simulated/tester_world.h"

namespace platform {

// Draws the stand-in's placeholder adverts. The banner is a strip at its place; a full-screen
// card counts its seconds down and goes away by itself at the end or earlier by its close button,
// and then calls `closed` once with whether it ran to its end. Without a presenter the adverts
// are invisible and a full-screen one ends at once.
class AdCardPresenter {
 public:
  enum class Card { Interstitial, Rewarded };
  virtual ~AdCardPresenter() = default;
  virtual void ShowBanner(BannerPosition position, std::pair<int, int> size_in_pixels) = 0;
  virtual void HideBanner() = 0;
  virtual void ShowCard(Card card, double seconds, std::function<void(bool ran_to_end)> closed) = 0;
};

// Our own ads mediation for a desktop that plays a phone: plain placeholder adverts whose
// outcomes come from a script, in order, and whose callbacks always arrive through the poster
// (never inside the call that caused them).
class StandInAdsMediation : public AdsMediation {
 public:
  using Outcome = TesterWorld::AdOutcome;
  using Poster = std::function<void(std::function<void()>)>;
  using Now = std::function<double()>;  // seconds

  struct Options {
    std::deque<Outcome> outcomes;
    Outcome when_used_up = Outcome::Unavailable;  // every advert after the scripted ones
    double interstitial_interval = 0;             // seconds between two interstitials
    bool test_mode = false;
    bool debug = false;
    std::shared_ptr<AdCardPresenter> cards;  // draws the adverts; none keeps them invisible
    double card_seconds = 5;                 // a full-screen card's count-down
  };

  StandInAdsMediation(Options options, Poster post, Now now);

  Configuration GetConfiguration() const override;
  void Configure(const GlobalSettings& settings) override;
  void RestartInterstitialInterval() override;
  bool DebugMode() const override { return shared_->options.debug; }
  std::unique_ptr<AdsMediationManager> CreateManager(const ManagerSettings& settings) override;

  // What a test or a script looks at.
  const GlobalSettings& Global() const { return global_; }
  const std::vector<ManagerSettings>& ManagersMade() const { return made_; }
  // Every last-page card the game handed over, in order.
  const std::vector<LastPageContent>& LastPages() const { return shared_->last_pages; }
  // Adds outcomes to the end of the script.
  void AddOutcome(Outcome outcome) { shared_->options.outcomes.push_back(outcome); }

  // Shared with the managers: the next outcome and the pacing.
  struct Shared {
    Options options;
    Poster post;
    Now now;
    double last_interstitial = -1e9;
    std::vector<LastPageContent> last_pages;
  };

 private:
  std::shared_ptr<Shared> shared_;
  GlobalSettings global_;
  std::vector<ManagerSettings> made_;
};

}  // namespace platform
