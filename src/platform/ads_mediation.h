#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The mediation layer's own value sets: the numbers are part of its contract.
enum class AdFormat { Banner = 0, Interstitial = 1, Rewarded = 2, Native = 3, None = 4 };
enum class BannerPosition {
  TopCenter = 0,
  TopLeft = 1,
  TopRight = 2,
  BottomCenter = 3,
  BottomLeft = 4,
  BottomRight = 5,
  Undefined = 7
};
enum class BannerSize { Standard, Large, Adaptive };

// Thrown when the device has no ads mediation at all.
class AdsNotSupported : public std::runtime_error {
 public:
  AdsNotSupported() : std::runtime_error("Ads mediation is not supported on this platform") {}
};

// The card the mediation shows in a place it has no paid advert for: a promotion of our own.
struct LastPageContent {
  std::string headline, ad_text, destination_url, image_url, icon_url;
  bool operator==(const LastPageContent&) const = default;
};

// One mediation manager: it loads, paces and shows the ads of its enabled formats and reports
// what happens through its callbacks, always later than the call that caused it.
class AdsMediationManager {
 public:
  struct Callbacks {
    std::function<void()> banner_shown;
    std::function<void(const std::string&)> banner_failed;
    std::function<void()> banner_hidden;
    std::function<void(const std::string&)> interstitial_failed;
    std::function<void()> interstitial_closed;
    std::function<void(const std::string&)> rewarded_failed;
    std::function<void()> rewarded_completed;
    std::function<void()> rewarded_closed;
  };

  virtual ~AdsMediationManager() = default;
  virtual void SetCallbacks(Callbacks callbacks) = 0;
  virtual bool IsEnabled(AdFormat format) const = 0;
  virtual void SetEnabled(AdFormat format, bool enabled) = 0;
  virtual bool IsReady(AdFormat format) const = 0;
  // A banner stays up until hidden; a fullscreen ad ends in exactly one closed or failed callback.
  virtual void Show(AdFormat format) = 0;
  virtual void HideBanner() = 0;
  virtual void SetBannerPosition(BannerPosition position) = 0;
  virtual BannerPosition GetBannerPosition() const = 0;
  virtual void SetBannerSize(BannerSize size) = 0;
  virtual BannerSize GetBannerSize() const = 0;
  // Screen pixels.
  virtual std::pair<int, int> BannerSizeInPixels() const = 0;
  // The network that served the format's last ad; empty before any.
  virtual std::string LastNetwork(AdFormat format) const = 0;
  virtual bool IsTestMode() const = 0;
  virtual void SetMuted(bool muted) = 0;
  virtual void RestartInterstitialInterval() = 0;
  virtual void SetLastPageContent(const LastPageContent& content) = 0;
};

// The ads mediation of the device: its configuration, and the managers made from it.
class AdsMediation {
 public:
  // Ad-type flags as the game counts them: banner 1, interstitial 2, rewarded 4.
  struct Configuration {
    std::vector<std::string> manager_ids;
    int allowed_ads = 0;
    bool debug = false;
  };
  struct ManagerSettings {
    std::string manager_id;
    int enabled_ads = 0;
    bool muted = false;
    bool with_extras = true;
  };
  // Privacy and delivery choices, made once before any manager.
  struct GlobalSettings {
    bool events_on_main_thread = true;
    bool analytics = true;
    bool interstitial_where_video_costs_less = true;
    bool user_consent = false;
    bool ccpa_opted_out_of_sale = true;
  };

  virtual ~AdsMediation() = default;
  virtual Configuration GetConfiguration() const = 0;
  virtual void Configure(const GlobalSettings& settings) = 0;
  virtual void RestartInterstitialInterval() = 0;
  virtual bool DebugMode() const = 0;
  // Throws AdsNotSupported where the device has none.
  virtual std::unique_ptr<AdsMediationManager> CreateManager(const ManagerSettings& settings) = 0;
};

// The desktop's answer: no mediation, so no advert and no connection.
class UnsupportedAdsMediation : public AdsMediation {
 public:
  Configuration GetConfiguration() const override { return {}; }
  void Configure(const GlobalSettings&) override {}
  void RestartInterstitialInterval() override {}
  bool DebugMode() const override { return false; }
  std::unique_ptr<AdsMediationManager> CreateManager(const ManagerSettings&) override {
    throw AdsNotSupported();
  }
};

}  // namespace platform
