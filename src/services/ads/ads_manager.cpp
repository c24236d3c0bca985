/*
 * Keeps the shared advertising state and carries requests to the mediation and its answers back to
 * listeners. AwakeManager schedules CreateManager, which makes the main manager and gives it the
 * Call functions as callbacks. Show raises the visible flag in AdsInterop and the shown event for
 * a fullscreen ad; a close or failure callback later drops the flag, settles the waiting one-shot
 * callbacks and raises the closed event. The wrappers around Show queue the same callbacks through
 * NextFrameCall when it gives no ad. Until a manager exists Current() is null, and its users fall
 * back to a default answer.
 */
#include "services/ads/ads_manager.h"

#include <fmt/format.h>

#include <exception>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/ads/ads_interop.h"
#include "framework/core/catched_exception.h"
#include "framework/services/delayed_call_handler.h"
#include "framework/services/next_frame_call.h"
#include "framework/settings/awake_static.h"
#include "services/ads/base_banner_lifecycle.h"
#include "services/ads/small_banner_ad_lifecycle.h"
#include "services/store/last_page_ad.h"

namespace engine {
namespace {

constexpr const char* kLogTag = "[Ads Mediation] ";
constexpr const char* kNoLifecycle = "Small Banner Lifecycle not found";
constexpr const char* kAlreadyVisible = "Show error: Fullscreen Ad already visible";
constexpr int kPromoManagerIndex = 1;

// Fullscreen callbacks that follow the ad now requested or on screen, each run at most once.
class OneShotList {
 public:
  // Empty actions are dropped here, so callers may pass none and the run needn't test them.
  void Add(Action action) {
    if (action) actions_.push_back(std::move(action));
  }
  void Clear() { actions_.clear(); }
  void InvokeAndClear() {
    // The list is moved out first, so a callback that adds another one writes to the emptied list,
    // not to the one being walked.
    std::vector<Action> run = std::move(actions_);
    actions_.clear();
    for (const Action& action : run) {
      // One throwing callback is logged and the rest still run.
      try {
        action();
      } catch (...) {
        Utils::LogException(std::current_exception(), "AdsManager");
      }
    }
  }

 private:
  std::vector<Action> actions_;
};

// Members are destroyed in reverse order, so on a reset both managers go before the mediation that
// made them.
struct AdsState {
  std::unique_ptr<platform::AdsMediation> mediation = std::make_unique<platform::UnsupportedAdsMediation>();
  std::unique_ptr<platform::AdsMediationManager> current;
  std::unique_ptr<platform::AdsMediationManager> promo;
  // Not owned; ~BaseBannerLifecycle clears it if it still points to the object being destroyed.
  BaseBannerLifecycle* lifecycle = nullptr;
  std::unique_ptr<BaseBannerLifecycle> first_lifecycle;  // until the game's own replaces it
  SafeEvent<bool> ads_enabled;
  SafeEvent<> banner_shown, banner_hidden, interstitial_shown, interstitial_closed, rewarded_shown,
      rewarded_closed, rewarded_completed;
  // TryShowRewardedVideoAd fills these; every ending runs one list and clears the other, so a
  // caller hears success or failure, not both.
  OneShotList success_once, fail_once;
  // The place asked for before there is a manager; CreateManager applies it.
  BannerPosition banner_init_position = BannerPosition::BottomCenter;
};

// The reset hook is registered once, on the first call; after a reset the optional is empty and
// State() builds a new state on demand.
std::optional<AdsState>& Slot() {
  static std::optional<AdsState> state;
  static const bool registered = (AddProcessReset([] { Slot().reset(); }), true);
  (void)registered;
  return state;
}

AdsState& State() {
  auto& slot = Slot();
  if (!slot) slot.emplace();
  return *slot;
}

platform::AdsMediationManager* Current() { return State().current.get(); }

const char* PositionName(BannerPosition position) {
  switch (position) {
    case BannerPosition::TopCenter:
      return "TopCenter";
    case BannerPosition::TopLeft:
      return "TopLeft";
    case BannerPosition::TopRight:
      return "TopRight";
    case BannerPosition::BottomCenter:
      return "BottomCenter";
    case BannerPosition::BottomLeft:
      return "BottomLeft";
    case BannerPosition::BottomRight:
      return "BottomRight";
    default:
      return "Undefined";
  }
}

const char* SizeName(BannerSize size) {
  switch (size) {
    case BannerSize::Large:
      return "Large";
    case BannerSize::Adaptive:
      return "Adaptive";
    default:
      return "Standard";
  }
}

// As a set of flags reads: one member's name, or the names of its parts joined by ", ".
std::string FlagNames(AdTypeFlags flags) {
  // A value with a name of its own, single or combined, is written as that name.
  for (const auto& [name, value] : EnumNames<AdTypeFlags>::kNames)
    if (value == flags) return name;
  std::string out;
  for (const auto& [name, value] : EnumNames<AdTypeFlags>::kNames) {
    const int bits = static_cast<int>(value);
    // Keeps only named single bits: 6 & 5 is 4, so a combined 6 is skipped, while 4 & 3 is 0 and 4
    // stays.
    if (bits == 0 || (bits & (bits - 1)) != 0 || !HasFlag(flags, value)) continue;
    out += out.empty() ? name : fmt::format(", {}", name);
  }
  return out.empty() ? std::to_string(static_cast<int>(flags)) : out;
}

void Raise(SafeEvent<>& event) {
  if (event) event.Invoke();
}

// No callback is set here for a fullscreen ad being shown; Show raises those events itself.
platform::AdsMediationManager::Callbacks MainCallbacks() {
  platform::AdsMediationManager::Callbacks c;
  c.banner_shown = &AdsManager::CallBannerAdShown;
  c.banner_failed = &AdsManager::CallBannerAdFailedToShow;
  c.banner_hidden = &AdsManager::CallBannerAdHidden;
  c.interstitial_failed = &AdsManager::CallInterstitialAdFailedToShow;
  c.interstitial_closed = &AdsManager::CallInterstitialAdClosed;
  c.rewarded_failed = &AdsManager::CallRewardedAdFailedToShow;
  c.rewarded_completed = &AdsManager::CallRewardedAdCompleted;
  c.rewarded_closed = &AdsManager::CallRewardedAdClosed;
  return c;
}

}  // namespace

BaseBannerLifecycle::~BaseBannerLifecycle() {
  // Slot() is tested first because State() would build a new state after a reset.
  if (Slot() && State().lifecycle == this) State().lifecycle = nullptr;
}

// Belongs before CreateManager: a manager already made is kept and doesn't move to the new
// mediation.
void AdsManager::UseMediation(std::unique_ptr<platform::AdsMediation> mediation) {
  State().mediation =
      mediation ? std::move(mediation) : std::make_unique<platform::UnsupportedAdsMediation>();
}

void AdsManager::AwakeManager() {
  AwakeStatic::Done();
  // The base constructor registers the new object as the lifecycle; one the game made earlier is
  // left in place.
  if (!State().lifecycle) State().first_lifecycle = std::make_unique<SmallBannerAdLifecycle>();
  DelayedCallHandler::DelayedCallScaled([] { CreateManager(); }, kCreateDelay, true);
}

// A failed attempt leaves current null and returns before any subscription, so a later call can
// try again without listeners added twice.
void AdsManager::CreateManager() {
  AdsState& s = State();
  if (s.current) return;  // made once, kept for the whole run
  platform::AdsMediation& mediation = *s.mediation;
  mediation.RestartInterstitialInterval();
  mediation.Configure(platform::AdsMediation::GlobalSettings{});

  const platform::AdsMediation::Configuration config = mediation.GetConfiguration();
  const auto allowed = static_cast<AdTypeFlags>(config.allowed_ads);
  const AdTypeFlags enabled = AdsInterop::InitAndGetAd(allowed, AdTypeFlags::None);

  platform::AdsMediation::ManagerSettings settings;
  settings.manager_id = config.manager_ids.empty() ? std::string() : config.manager_ids.front();
  // The mask keeps types the configuration doesn't allow out of the manager.
  settings.enabled_ads = static_cast<int>(enabled & allowed);
  // A game muted at launch must not start with loud adverts.
  settings.muted = AdsInterop::MuteSounds();
  try {
    s.current = mediation.CreateManager(settings);
  } catch (const platform::AdsNotSupported& e) {
    // Missing support is a normal state and logged as information; other failures count as errors.
    Log(e.what());
    return;
  } catch (const std::exception& e) {
    LogError(e.what());
    return;
  }
  if (!s.current) return;

  AdsInterop::OnEnabledAdsChanged().Add(&AdsManager::CallEnabledAdsChanged);
  AdsInterop::OnMuteSoundsChanged().Add(&AdsManager::CallMuteSoundsChanged);
  s.current->SetCallbacks(MainCallbacks());
  // Test adverts come with the mediation's own card.
  if (enabled != AdTypeFlags::None && !s.current->IsTestMode()) store::LastPageAd::Init();

  if (s.lifecycle) {
    // current is set by now, so this reaches the manager. The position goes first, then a banner
    // already marked visible is shown, since ShowBannerNow could do nothing before.
    SetBannerPosition(s.banner_init_position);
    if (s.lifecycle->IsMarkedVisible()) s.lifecycle->InternalShow();
  }

  // The promo manager needs a second id and no enabled ad type at creation. It copies the main
  // settings, the mute state included, but asks for interstitials alone.
  if (config.manager_ids.size() > static_cast<size_t>(kPromoManagerIndex) && enabled == AdTypeFlags::None) {
    platform::AdsMediation::ManagerSettings promo = settings;
    promo.enabled_ads = static_cast<int>(AdTypeFlags::Interstitial);
    promo.manager_id = config.manager_ids[kPromoManagerIndex];
    promo.with_extras = false;
    try {
      s.promo = mediation.CreateManager(promo);
    } catch (const std::exception& e) {
      LogError(e.what());
    }
    if (s.promo) {
      platform::AdsMediationManager::Callbacks c;
      c.interstitial_failed = &AdsManager::CallInterstitialAdFailedToShow;
      c.interstitial_closed = &AdsManager::CallInterstitialAdClosed;
      s.promo->SetCallbacks(std::move(c));
    }
  }
}

SafeEvent<bool>& AdsManager::OnAdsEnabled() { return State().ads_enabled; }
SafeEvent<AdTypeFlags>& AdsManager::OnEnabledAdsChanged() { return AdsInterop::OnEnabledAdsChanged(); }
SafeEvent<>& AdsManager::OnBannerShown() { return State().banner_shown; }
SafeEvent<>& AdsManager::OnBannerHidden() { return State().banner_hidden; }
SafeEvent<>& AdsManager::OnInterstitialShown() { return State().interstitial_shown; }
SafeEvent<>& AdsManager::OnInterstitialClosed() { return State().interstitial_closed; }
SafeEvent<>& AdsManager::OnRewardedShown() { return State().rewarded_shown; }
SafeEvent<>& AdsManager::OnRewardedClosed() { return State().rewarded_closed; }
SafeEvent<>& AdsManager::OnRewardedComplete() { return State().rewarded_completed; }

bool AdsManager::IsAdsEnabled() { return AdsInterop::AllowAdditionalAd(); }
// Every requested bit must be on: with flags 5, asking for 4 is true and asking for 6 is false.
bool AdsManager::IsAdsEnabled(AdTypeFlags types) { return (AdsInterop::EnabledAds() & types) == types; }
bool AdsManager::IsAdsProcessing(AdFormat format) { return Current() && Current()->IsEnabled(format); }
// The flags live in AdsInterop; CallEnabledAdsChanged listens there and passes changes on to the
// manager.
void AdsManager::SetAdsEnabled(bool enabled) {
  AdsInterop::SetEnabledAds(enabled ? AdTypeFlags::Everything : AdTypeFlags::None);
}
void AdsManager::EnableAdTypes(AdTypeFlags types) {
  AdsInterop::SetEnabledAds(AdsInterop::EnabledAds() | types);
}
void AdsManager::DisableAdTypes(AdTypeFlags types) {
  AdsInterop::SetEnabledAds(AdsInterop::EnabledAds() & static_cast<AdTypeFlags>(~static_cast<int>(types)));
}

bool AdsManager::IsAdReady(AdFormat format) {
  // With rewarded ads off Show grants the reward without an ad, so the format counts as ready even
  // without a manager.
  if (format == AdFormat::Rewarded && !IsAdsEnabled(AdTypeFlags::Rewarded)) return true;
  return Current() && Current()->IsReady(format);
}
// One flag serves both formats, so this and IsDisplayedRewardedVideo give the same answer.
bool AdsManager::IsDisplayedInterstitial() { return AdsInterop::IsFullscreenAdVisible(); }
bool AdsManager::IsDisplayedRewardedVideo() { return AdsInterop::IsFullscreenAdVisible(); }
std::string AdsManager::GetInfoLastActiveAd(AdFormat format) {
  return Current() ? Current()->LastNetwork(format) : std::string();
}
bool AdsManager::GetBannerVisible() { return State().lifecycle && State().lifecycle->IsVisible(); }
std::pair<int, int> AdsManager::GetBannerSizeInPX() {
  return Current() ? Current()->BannerSizeInPixels() : std::pair<int, int>{0, 0};
}
BannerPosition AdsManager::GetAdPos() {
  return Current() ? Current()->GetBannerPosition() : BannerPosition::BottomCenter;
}
BannerSize AdsManager::GetAdSize() { return Current() ? Current()->GetBannerSize() : BannerSize::Standard; }
platform::AdsMediationManager* AdsManager::PromoManager() { return State().promo.get(); }
void AdsManager::SetLastPageContent(const platform::LastPageContent& content) {
  if (State().current) State().current->SetLastPageContent(content);
}
BaseBannerLifecycle* AdsManager::SmallBannerLifecycle() { return State().lifecycle; }
void AdsManager::SetSmallBannerLifecycle(BaseBannerLifecycle* lifecycle) { State().lifecycle = lifecycle; }

void AdsManager::ShowSmallBanner(BannerPosition position) {
  if (!State().lifecycle) return Log(kNoLifecycle);
  SetBannerPosition(position);
  State().lifecycle->Show();
}
void AdsManager::HideSmallBanner() {
  if (!State().lifecycle) return Log(kNoLifecycle);
  State().lifecycle->Hide();
}
void AdsManager::RefreshSmallBannerForCurrentScene() {
  if (!State().lifecycle) return Log(kNoLifecycle);
  State().lifecycle->RefreshForCurrentScene();
}
void AdsManager::SetBannerPosition(BannerPosition position) {
  if (Current()) {
    Current()->SetBannerPosition(position);
    return;
  }
  // Kept for CreateManager, though the call is still logged as failed.
  State().banner_init_position = position;
  LogWarning(
      fmt::format("SetBannerPosition {} failed: Ads Manager Bridge not intialized", PositionName(position)));
}
void AdsManager::SetBannerSize(BannerSize size) {
  if (Current()) {
    Current()->SetBannerSize(size);
    return;
  }
  // Unlike the position, a size set too early is not kept.
  LogWarning(fmt::format("SetBannerSize {} failed: Ads Manager Bridge not intialized", SizeName(size)));
}
void AdsManager::RefreshSmallBanner(BannerPosition position, BannerSize size) {
  SetBannerPosition(position);
  SetBannerSize(size);
}
bool AdsManager::ShowBannerNow() {
  if (!Current()) return false;
  Current()->Show(AdFormat::Banner);
  return true;
}
bool AdsManager::HideBannerNow() {
  if (!Current()) return false;
  Current()->HideBanner();
  return true;
}

// True means an ad was handed to the manager or, with rewarded ads off, that the reward is queued.
// False queues nothing: the wrappers that call this add the closed callback themselves.
bool AdsManager::Show(AdFormat format) {
  const bool fullscreen = format == AdFormat::Interstitial || format == AdFormat::Rewarded;
  if (fullscreen && AdsInterop::IsFullscreenAdVisible()) {
    LogWarning(fmt::format("Show {} failed: Fullscreen Ad already visible", AdFormatName(format)));
    return false;
  }
  if (format == AdFormat::Rewarded && !IsAdsEnabled(AdTypeFlags::Rewarded)) {
    // Comes before the manager test, so the reward needs no mediation; the next frame lets the
    // caller finish first.
    NextFrameCall::Add(&AdsManager::CallRewardedApply);
    return true;
  }
  if (!Current()) {
    LogWarning(fmt::format("Show {} failed: Ads Manager bridge not found", AdFormatName(format)));
    return false;
  }
  if (!Current()->IsReady(format)) {
    Log(fmt::format("Show {} failed. Ad not ready.", AdFormatName(format)));
    return false;
  }
  if (format == AdFormat::Rewarded) {
    // Flag and event come before Current()->Show, so a failure or close reported from inside that
    // call finds the flag up and its change isn't overwritten.
    AdsInterop::SetFullscreenAdVisible(true);
    Raise(State().rewarded_shown);
  } else if (format == AdFormat::Interstitial) {
    AdsInterop::SetFullscreenAdVisible(true);
    Raise(State().interstitial_shown);
  }
  Log(fmt::format("Call Show {}", AdFormatName(format)));
  Current()->Show(format);
  return true;
}

void AdsManager::ShowInterstitial() { ShowInterstitial(false); }

bool AdsManager::ShowInterstitial(bool ignore_delay) {
  (void)ignore_delay;  // the interval belongs to the mediation
  // Refused without a closed event, as the ad on screen will bring its own.
  if (AdsInterop::IsFullscreenAdVisible()) {
    LogWarning(kAlreadyVisible);
    return false;
  }
  const bool shown = Show(AdFormat::Interstitial);
  // Deferred so the caller has its false answer before the closed event arrives.
  if (!shown) NextFrameCall::Add(&AdsManager::CallInterstitialAdClosed);
  return shown;
}

void AdsManager::ResetLastInterstitialTime() {
  Log("Reset delay for next show Interstitial");
  State().mediation->RestartInterstitialInterval();
}

// Answers like ShowInterstitial: a false from Show brings the closed event next frame, a clash
// with a visible ad does not.
bool AdsManager::ShowRewardedVideoAd() {
  if (AdsInterop::IsFullscreenAdVisible()) {
    LogWarning(kAlreadyVisible);
    return false;
  }
  if (Show(AdFormat::Rewarded)) return true;
  NextFrameCall::Add(&AdsManager::CallRewardedAdClosed);
  return false;
}

// False comes back in one case, when Show fails; fail then runs on the next frame. While another
// fullscreen ad is up the callbacks join that ad and the answer is true.
bool AdsManager::TryShowRewardedVideoAd(Action successful, Action fail, bool success_on_disabled,
                                        bool not_used) {
  (void)not_used;
  AdsState& s = State();
  if (AdsInterop::IsFullscreenAdVisible()) {
    LogError("Rewarded video ad already displayed, subscribed to current shown.");
    s.success_once.Add(std::move(successful));
    s.fail_once.Add(std::move(fail));
    return true;
  }
  if (success_on_disabled && !IsAdsEnabled(AdTypeFlags::Rewarded)) {
    // Only success is stored: CallRewardedApply completes and closes on the next frame, with no
    // ad.
    s.success_once.Add(std::move(successful));
    NextFrameCall::Add(&AdsManager::CallRewardedApply);
    return true;
  }
  if (Show(AdFormat::Rewarded)) {
    s.success_once.Add(std::move(successful));
    s.fail_once.Add(std::move(fail));
    return true;
  }
  // CallRewardedAdClosed runs the fail list; success is left out as no ad will complete.
  s.fail_once.Add(std::move(fail));
  NextFrameCall::Add(&AdsManager::CallRewardedAdClosed);
  return false;
}

void AdsManager::ShowRewardedAd(Action success, Action fail) {
  TryShowRewardedVideoAd(std::move(success), std::move(fail), true, false);
}

bool AdsManager::ShowRewardedElseInterAd(Action successful, Action fail, bool success_on_disabled) {
  return TryShowRewardedVideoAd(std::move(successful), std::move(fail), success_on_disabled, false);
}

void AdsManager::Log(const std::string& message) {
  if (State().mediation->DebugMode()) engine::Log::Info(kLogTag + message);
}
void AdsManager::LogWarning(const std::string& message) { engine::Log::Warning(kLogTag + message); }
void AdsManager::LogError(const std::string& message) { engine::Log::Error(kLogTag + message); }

// Small in the flags is the banner format. Listeners get AllowAdditionalAd(), not the flags, and
// get it even without a manager.
void AdsManager::CallEnabledAdsChanged(AdTypeFlags flags) {
  Log("Call Enabled Ads Changed to " + FlagNames(flags));
  if (platform::AdsMediationManager* m = Current()) {
    m->SetEnabled(AdFormat::Banner, HasFlag(flags, AdTypeFlags::Small));
    m->SetEnabled(AdFormat::Interstitial, HasFlag(flags, AdTypeFlags::Interstitial));
    m->SetEnabled(AdFormat::Rewarded, HasFlag(flags, AdTypeFlags::Rewarded));
  }
  if (State().ads_enabled) State().ads_enabled.Invoke(AdsInterop::AllowAdditionalAd());
}

void AdsManager::CallMuteSoundsChanged(bool mute) {
  Log(std::string("Call Mute Sounds Changed to ") + (mute ? "True" : "False"));
  if (Current()) Current()->SetMuted(mute);
}

void AdsManager::CallBannerAdShown() {
  Log("Call Banner Ad Shown");
  Raise(State().banner_shown);
}

// Raises the hidden event, as a banner that failed leaves the screen just as empty.
void AdsManager::CallBannerAdFailedToShow(const std::string& error) {
  Log("Call Banner Ad Failed to Show with error: " + error);
  Raise(State().banner_hidden);
}

void AdsManager::CallBannerAdHidden() {
  Log("Call Banner Ad Hidden");
  Raise(State().banner_hidden);
}

// A closed interstitial counts as success for callbacks that joined while it was up.
void AdsManager::CallInterstitialAdClosed() {
  Log("Call Interstitial Ad Closed");
  AdsState& s = State();
  s.success_once.InvokeAndClear();
  s.fail_once.Clear();
  Raise(s.interstitial_closed);
  AdsInterop::SetFullscreenAdVisible(false);
}

void AdsManager::CallInterstitialAdFailedToShow(const std::string& error) {
  LogWarning("Interstitial Ad Failed to Show: " + error);
  AdsState& s = State();
  AdsInterop::SetFullscreenAdVisible(false);
  s.fail_once.InvokeAndClear();
  s.success_once.Clear();
  Raise(s.interstitial_closed);
}

// The visible flag stays up here; CallRewardedAdClosed is what drops it.
void AdsManager::CallRewardedAdCompleted() {
  Log("Call Rewarded Ad Completed");
  AdsState& s = State();
  s.success_once.InvokeAndClear();
  s.fail_once.Clear();
  Raise(s.rewarded_completed);
}

void AdsManager::CallRewardedAdFailedToShow(const std::string& error) {
  LogWarning("Rewarded Ad Failed to Show: " + error);
  AdsState& s = State();
  AdsInterop::SetFullscreenAdVisible(false);
  s.fail_once.InvokeAndClear();
  s.success_once.Clear();
  Raise(s.rewarded_closed);
}

void AdsManager::CallRewardedAdClosed() {
  Log("Call Rewarded Ad Closed");
  AdsState& s = State();
  s.mediation->RestartInterstitialInterval();
  // CallRewardedAdCompleted has already cleared the fail list if the reward was earned, so fail
  // runs here for an ad closed early.
  s.fail_once.InvokeAndClear();
  s.success_once.Clear();
  Raise(s.rewarded_closed);
  AdsInterop::SetFullscreenAdVisible(false);
}

void AdsManager::CallRewardedApply() {
  // The order matters: completing runs success and clears the fail list, which closing would
  // otherwise run.
  CallRewardedAdCompleted();
  CallRewardedAdClosed();
}

const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "Banner";
    case AdFormat::Interstitial:
      return "Interstitial";
    case AdFormat::Rewarded:
      return "Rewarded";
    case AdFormat::Native:
      return "Native";
    default:
      return "None";
  }
}

}  // namespace engine
