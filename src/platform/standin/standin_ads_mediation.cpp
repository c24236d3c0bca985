/*
 * Plays scripted adverts through the mediation interface. Managers share one state with the
 * StandInAdsMediation that made them, so the script of outcomes and the interstitial pacing run
 * across all of them, while enabled formats, banner state and callbacks belong to each manager. A
 * full-screen show passes IsReady, takes its outcome from the script, may wait for a card, and
 * ends in Finish or Failed, which report to the game. Results travel through Post, which leaves it
 * to the poster when the callbacks run.
 */
#include "platform/standin/standin_ads_mediation.h"

#include <array>

namespace platform {
namespace {

constexpr int kBannerFlag = 1;
constexpr int kInterstitialFlag = 2;
constexpr int kRewardedFlag = 4;
constexpr int kAllFlags = kBannerFlag | kInterstitialFlag | kRewardedFlag;
constexpr const char* kNetwork = "Lamplight placeholder";
constexpr int kBannerWidth = 320;  // pixels, the standard banner's size
constexpr int kBannerHeight = 50;
constexpr int kLargeBannerHeight = 100;

int FlagOf(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return kBannerFlag;
    case AdFormat::Interstitial:
      return kInterstitialFlag;
    case AdFormat::Rewarded:
      return kRewardedFlag;
    default:
      // Zero marks a format without a flag: IsEnabled then answers false and SetEnabled changes
      // nothing.
      return 0;
  }
}

class StandInManager : public AdsMediationManager {
 public:
  // The mask drops bits that stand for no known format: 13 (8 + 4 + 1) becomes 5, banner and
  // rewarded.
  StandInManager(std::shared_ptr<StandInAdsMediation::Shared> shared,
                 const AdsMediation::ManagerSettings& settings)
      : shared_(std::move(shared)), enabled_(settings.enabled_ads & kAllFlags), muted_(settings.muted) {}

  void SetCallbacks(Callbacks callbacks) override { callbacks_ = std::move(callbacks); }
  bool IsEnabled(AdFormat format) const override {
    const int flag = FlagOf(format);
    return flag != 0 && (enabled_ & flag) == flag;
  }
  void SetEnabled(AdFormat format, bool enabled) override {
    const int flag = FlagOf(format);
    enabled_ = enabled ? (enabled_ | flag) : (enabled_ & ~flag);
    // Disabling takes down a visible banner; enabling it again does not bring it back, the game
    // has to call Show.
    if (!enabled && format == AdFormat::Banner && banner_visible_) HideBanner();
  }
  bool IsReady(AdFormat format) const override {
    if (!IsEnabled(format)) return false;
    if (format == AdFormat::Banner) return true;
    if (showing_ || NextOutcome() == StandInAdsMediation::Outcome::Unavailable) return false;
    // With an interval of 30 and the last interstitial at 100 seconds, 129 is too early and 130 is
    // ready. Rewarded adverts are not paced.
    if (format == AdFormat::Interstitial &&
        shared_->now() - shared_->last_interstitial < shared_->options.interstitial_interval)
      return false;
    return true;
  }

  void Show(AdFormat format) override {
    if (format == AdFormat::Banner) {
      ShowBanner();
      return;
    }
    if (format != AdFormat::Interstitial && format != AdFormat::Rewarded) return;
    const bool rewarded = format == AdFormat::Rewarded;
    if (!IsReady(format)) {
      Post([this, rewarded] { Failed(rewarded, "No fill"); });
      return;
    }
    const StandInAdsMediation::Outcome outcome = NextOutcome();
    // Taken as the show starts, so the next request from any manager sees the following outcome.
    // An empty script is left alone, and when_used_up answers each time.
    if (!shared_->options.outcomes.empty()) shared_->options.outcomes.pop_front();
    showing_ = true;
    last_network_[static_cast<int>(format)] = kNetwork;
    // The interval counts from the start of the show, not from its end, and a show that goes on to
    // fail counts too.
    if (!rewarded) shared_->last_interstitial = shared_->now();
    using O = StandInAdsMediation::Outcome;
    // With no presenter a scripted watch counts as complete; an advert due to fail never draws a
    // card.
    if (!shared_->options.cards || outcome == O::Failed || outcome == O::Unavailable) {
      Post([this, rewarded, outcome] { Finish(rewarded, outcome); });
      return;
    }
    // The card decides when the advert ends; a reward needs a scripted watch and a card that
    // ran to its end, not one closed early.
    shared_->options.cards->ShowCard(
        rewarded ? AdCardPresenter::Card::Rewarded : AdCardPresenter::Card::Interstitial,
        shared_->options.card_seconds,
        [alive = std::weak_ptr<bool>(alive_), this, rewarded, outcome](bool ran_to_end) {
          // The card may call back after the manager is gone, so `this` must not be touched before
          // this check.
          if (!alive.lock()) return;
          // A scripted watch closed after 2 of 5 seconds becomes Skipped; a scripted skip stays
          // Skipped even when the card runs out.
          const O result = outcome == O::Watched && ran_to_end ? O::Watched : O::Skipped;
          Post([this, rewarded, result] { Finish(rewarded, result); });
        });
  }

  void HideBanner() override {
    if (!banner_visible_) return;
    // Cleared first, so a second call returns early and a banner_shown still waiting in the poster
    // is dropped.
    banner_visible_ = false;
    if (shared_->options.cards) shared_->options.cards->HideBanner();
    Post([this] {
      if (callbacks_.banner_hidden) callbacks_.banner_hidden();
    });
  }
  void SetBannerPosition(BannerPosition position) override {
    position_ = position;
    RedrawBanner();
  }
  BannerPosition GetBannerPosition() const override { return position_; }
  void SetBannerSize(BannerSize size) override {
    size_ = size;
    RedrawBanner();
  }
  BannerSize GetBannerSize() const override { return size_; }
  std::pair<int, int> BannerSizeInPixels() const override {
    return {kBannerWidth, size_ == BannerSize::Large ? kLargeBannerHeight : kBannerHeight};
  }
  std::string LastNetwork(AdFormat format) const override {
    const int i = static_cast<int>(format);
    // Empty until the format has been shown, and for a format whose number lies outside the array.
    return i >= 0 && i < static_cast<int>(last_network_.size()) ? last_network_[i] : std::string();
  }
  bool IsTestMode() const override { return shared_->options.test_mode; }
  void SetMuted(bool muted) override { muted_ = muted; }
  // Puts the last interstitial so far back that an ordinary interval has run out: at time 0 the
  // gap is 1e9 seconds. The value is shared, so the wait ends for every manager.
  void RestartInterstitialInterval() override { shared_->last_interstitial = -1e9; }
  void SetLastPageContent(const LastPageContent& content) override { shared_->last_pages.push_back(content); }

  bool Muted() const { return muted_; }

  ~StandInManager() override {
    // Takes the drawn banner down directly; HideBanner would also post a callback, which could no
    // longer be delivered.
    if (banner_visible_ && shared_->options.cards) shared_->options.cards->HideBanner();
  }

 private:
  void RedrawBanner() {
    if (banner_visible_ && shared_->options.cards)
      shared_->options.cards->ShowBanner(position_, BannerSizeInPixels());
  }

  // Callbacks run later through the poster, and not at all once the manager is gone.
  void Post(std::function<void()> call) {
    // The posted calls capture a raw `this`; the weak pointer expires with the manager and keeps
    // them from running on it.
    shared_->post([alive = std::weak_ptr<bool>(alive_), call = std::move(call)] {
      if (alive.lock()) call();
    });
  }

  StandInAdsMediation::Outcome NextOutcome() const {
    const auto& options = shared_->options;
    return options.outcomes.empty() ? options.when_used_up : options.outcomes.front();
  }

  void ShowBanner() {
    if (!IsEnabled(AdFormat::Banner)) {
      Post([this] {
        if (callbacks_.banner_failed) callbacks_.banner_failed("Banner disabled");
      });
      return;
    }
    if (banner_visible_) return;
    banner_visible_ = true;
    last_network_[static_cast<int>(AdFormat::Banner)] = kNetwork;
    if (shared_->options.cards) shared_->options.cards->ShowBanner(position_, BannerSizeInPixels());
    Post([this] {
      if (banner_visible_ && callbacks_.banner_shown) callbacks_.banner_shown();
    });
  }

  void Failed(bool rewarded, const std::string& error) {
    // Cleared before the callback, so the game can ask for the next advert from inside it.
    showing_ = false;
    auto& call = rewarded ? callbacks_.rewarded_failed : callbacks_.interstitial_failed;
    if (call) call(error);
  }

  void Finish(bool rewarded, StandInAdsMediation::Outcome outcome) {
    using O = StandInAdsMediation::Outcome;
    if (outcome == O::Failed || outcome == O::Unavailable) {
      Failed(rewarded, "Placeholder failed to show");
      return;
    }
    showing_ = false;
    if (rewarded) {
      // A watched reward reports completed and then closed; a skipped one reports only closed.
      if (outcome == O::Watched && callbacks_.rewarded_completed) callbacks_.rewarded_completed();
      if (callbacks_.rewarded_closed) callbacks_.rewarded_closed();
    } else if (callbacks_.interstitial_closed) {
      callbacks_.interstitial_closed();
    }
  }

  std::shared_ptr<StandInAdsMediation::Shared> shared_;
  Callbacks callbacks_;
  int enabled_;
  bool muted_;
  bool showing_ = false;
  bool banner_visible_ = false;
  BannerPosition position_ = BannerPosition::BottomCenter;
  BannerSize size_ = BannerSize::Standard;
  std::array<std::string, 5> last_network_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

StandInAdsMediation::StandInAdsMediation(Options options, Poster post, Now now)
    : shared_(std::make_shared<Shared>(Shared{std::move(options), std::move(post), std::move(now)})) {}

AdsMediation::Configuration StandInAdsMediation::GetConfiguration() const {
  // A second manager id lets the game make its promotional manager.
  return {{"standin-main", "standin-promo"}, kAllFlags, shared_->options.debug};
}

void StandInAdsMediation::Configure(const GlobalSettings& settings) { global_ = settings; }

void StandInAdsMediation::RestartInterstitialInterval() { shared_->last_interstitial = -1e9; }

std::unique_ptr<AdsMediationManager> StandInAdsMediation::CreateManager(const ManagerSettings& settings) {
  made_.push_back(settings);
  // The manager holds its own share of the state, so it stays usable if this object goes first.
  return std::make_unique<StandInManager>(shared_, settings);
}

}  // namespace platform
