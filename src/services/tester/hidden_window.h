#pragma once
#include <array>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/tracked.h"
#include "engine/tasks/task.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/ui/canvas_constructor.h"
#include "platform/ads_mediation.h"
#include "services/tester/hidden_information.h"

namespace engine {

// The tester window: a scrolling page of project, device, advertising and rate-me facts, rows of
// utilities and advertising tests, live rows of each ad format's state, and a mark where the
// small banner will show. Built over three frames; gone with its scene when closed.
class HiddenInformation::HiddenWindow : public CanvasConstructor, public Tracked {
 public:
  static constexpr int kFormats = 4;

  // One ad format's live state row.
  struct AdListener {
    platform::AdFormat type = platform::AdFormat::Banner;
    Ref<ui::Text> info;
    bool completeCalled = false;
    void Tell(const std::string& state);
  };

  float rightScrollOffset = 0;
  std::string backToSceneName;
  Ref<ui::RectTransform> mainContentTran;
  Ref<ui::ScrollRect> mainScrollRect;
  Ref<ui::RectTransform> mainViewTran;
  float safeAreaTopOffset = 0;
  Ref<ui::Toggle> bannerDownToggle, bannerVisibleToggle;
  Ref<ui::Image> bannerPlace;
  std::array<Ref<ui::Text>, kFormats> lastAdInfo;
  std::array<Ref<ui::Text>, kFormats> currentAdInfo;
  std::array<AdListener, kFormats> adListeners;

  HiddenWindow(Object& canvas_rect, std::string back_to_scene_name);
  ~HiddenWindow() override;

  // The build, a task of three frames on the persistent host.
  Task CreateGUI();
  // The Close button: back to the scene that was left.
  void CloseWindow();

  // The information block's text.
  static std::string InformationText();
  static std::string RateMeText();

  void OnShowInterstitial();
  void OnShowRewarded();
  void OnFullScreenAdClosed();
  void OnRewardedrResult(const std::string& result);
  void UpdateLastInfo(platform::AdFormat type);
  void OnToggledBanner(bool is_enabled);
  void MoveBannerTopBot(bool is_bot);
  void MoveBanner(platform::BannerPosition bottom, platform::BannerPosition top);
  void RefreshBannerPlace();

 private:
  void OnBannerShown();
  void OnBannerHidden();
  void OnInterstitialShown();
  void OnInterstitialClosed();
  void OnRewardedShown();
  void OnRewardedCompleted();
  void OnRewardedClosed();
  void LeaveEvents();
  void AddRows(Object& parent);
  ui::Text& AddInfoRow(float& h);
};

}  // namespace engine
