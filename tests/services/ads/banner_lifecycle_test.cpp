/*
 * Moves between scenes frame by frame and checks after each change whether the small banner is
 * visible and at which position. The fixture's constructor sets everything up in order: platform
 * name and scene list, then the boot scene, the mediation, the manager and last the lifecycle. The
 * tests then move with GoTo and read the outcome through Shown, GetAdPos or the number of matching
 * log lines. Manager, scene loader and view stack are reached through static calls.
 */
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
#include "framework/ui/ordered_views_manager.h"
#include "platform/standin/standin_ads_mediation.h"
#include "platform/temp_folder.h"
#include "services/ads/ads_manager.h"
#include "services/ads/small_banner_lifecycle.h"

namespace engine {
namespace {

using P = platform::BannerPosition;

// A panel of the ordered stack, above the banner.
struct Panel : Tracked, IOrderedView {
  void OnVisibilityChanged(bool) override {}
};

// Scene changes on the real frame loop of a phone, with the game's banner lifecycle over the
// stand-in mediation.
struct BannerLifecycleTest : ::testing::Test {
  // Declared before the driver, whose initialiser takes its path; destruction runs the other way,
  // so the folder outlives the driver.
  TempFolder resources;
  testing::FrameworkDriver driver{resources.Path()};

  BannerLifecycleTest() {
    driver.Platform().GetDevice().GetFacts().platform_name = "android";
    // The callback builds nothing and reports success, so the listed scenes load empty and only
    // their names matter.
    SceneLoading::Get().SetBuildList(
        {"InitScene", "MainMenu", "SceneLocations", "MiniGamePicture02", "RateMeScene",
         "SceneLocationGrumokHouseFirstFlour", "SceneLocationUAZSalon", "Push"},
        [](const std::string&, Scene&, std::string&) { return true; });
    SceneLoading::Get().LoadNow("InitScene");
    platform::StandInAdsMediation::Options options;
    options.debug = true;  // the information lines are what the tests read
    // Calls the mediation hands over are queued with NextFrameCall, so they run as the driver
    // turns frames and not inside the request itself.
    AdsManager::UseMediation(std::make_unique<platform::StandInAdsMediation>(
        std::move(options), [](std::function<void()> call) { NextFrameCall::Add(std::move(call)); },
        [] { return Time::RealNow(); }));
    AdsManager::AwakeManager();
    AdsManager::CreateManager();
    SmallBannerLifecycle::StaticAwake();
    driver.Frames(2);
  }
  void GoTo(const std::string& scene) {
    SceneLoaderBase::SwitchToScene(scene);
    // SwitchToScene only starts the change and the frames carry it on. The cap of 600 lets the
    // test go on to its expectations when a change never ends.
    for (int frames = 0; frames < 600 && SceneLoaderBase::IsLoadingLevel(); ++frames) driver.Frame();
    driver.Frames(2);  // the mediation answers on a later frame
  }
  bool Shown() const { return AdsManager::GetBannerVisible(); }
  size_t Lines(const std::string& text) const { return driver.LogLines(text).size(); }
};

TEST_F(BannerLifecycleTest, EachSceneGetsItsListedVisibilityAndPosition) {
  struct Case {
    const char* scene;
    bool shown;
    P position;
  };
  // The order of the rows matters, because a hidden banner keeps its last position. Push moves it
  // to BottomCenter, so the hidden SceneLocationUAZSalon after it still reports BottomCenter,
  // until MiniGamePicture02 shows it at BottomLeft again.
  const Case cases[] = {
      {"SceneLocations", true, P::BottomLeft},
      {"SceneLocationGrumokHouseFirstFlour", false, P::BottomLeft},
      {"MainMenu", true, P::BottomLeft},
      {"Push", true, P::BottomCenter},
      {"SceneLocationUAZSalon", false, P::BottomCenter},
      {"MiniGamePicture02", true, P::BottomLeft},
      {"RateMeScene", false, P::BottomLeft},
      {"InitScene", false, P::BottomLeft},
  };
  for (const Case& c : cases) {
    GoTo(c.scene);
    EXPECT_EQ(Shown(), c.shown) << c.scene;
    EXPECT_EQ(AdsManager::GetAdPos(), c.position) << c.scene;
  }
}

TEST_F(BannerLifecycleTest, AListedSceneMayStillShowTheBannerThroughTheManager) {
  GoTo("SceneLocationGrumokHouseFirstFlour");
  ASSERT_FALSE(Shown());
  AdsManager::ShowSmallBanner(P::BottomRight);
  driver.Frames(2);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(AdsManager::GetAdPos(), P::BottomRight);
}

TEST_F(BannerLifecycleTest, AnOverrideHoldsForTheNextSceneOnly) {
  GoTo("SceneLocations");
  // Set while still in SceneLocations and taken up by the next change. The scene after that one is
  // hidden again without any call to take the override back.
  AdsManager::SmallBannerLifecycle()->OverrideSettings(true, P::TopRight);
  GoTo("SceneLocationUAZSalon");
  EXPECT_TRUE(Shown()) << "forced visible on a listed scene";
  EXPECT_EQ(AdsManager::GetAdPos(), P::TopRight);
  GoTo("SceneLocationGrumokHouseFirstFlour");
  EXPECT_FALSE(Shown()) << "the lists hold again";

  GoTo("SceneLocations");
  // The override also works towards hiding: MainMenu shows the banner in the table test but not
  // here, and the log line tells this cause from other reasons to hide.
  AdsManager::SmallBannerLifecycle()->OverrideSettings(false, P::Undefined);
  GoTo("MainMenu");
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Lines("Hidden because the behavior is overridden for the current one shown!"), 1u);
}

TEST_F(BannerLifecycleTest, APanelAboveHidesTheBannerAndClosingItShowsItAgain) {
  GoTo("SceneLocations");
  ASSERT_TRUE(Shown());
  // The view stack gets the address of this local, so it has to be removed again before the scope
  // ends.
  Panel panel;
  OrderedViewsManager::AddView(&panel);
  driver.Frames(2);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Lines("SmallBannerLifecycle Hidden because found view with higher order!"), 1u);
  // Cleared so that the count at the end covers only what is logged once the panel closes.
  driver.ClearLog();
  OrderedViewsManager::RemoveView(&panel);
  driver.Frames(2);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Lines("Visible on Scene"), 0u) << "no refresh was needed";
}

TEST_F(BannerLifecycleTest, WithSmallBannersDisabledShowIsRefused) {
  AdsManager::DisableAdTypes(AdTypeFlags::Small);
  GoTo("SceneLocations");
  AdsManager::ShowSmallBanner(P::BottomLeft);
  driver.Frames(2);
  EXPECT_FALSE(Shown());
  // At least one line, because the scene change may ask for the banner as well as the explicit
  // call.
  EXPECT_GE(Lines("Show banner failed: Banner manager is disabled"), 1u);
}

TEST_F(BannerLifecycleTest, OffAPhoneTheBannerStaysHidden) {
  // The fixture has already started everything as android; the change of name still takes effect
  // at the next scene change.
  driver.Platform().GetDevice().GetFacts().platform_name = "linux";
  GoTo("SceneLocations");
  EXPECT_FALSE(Shown());
  EXPECT_GE(Lines("Hidden because current runtime platform not supported!"), 1u);
}

}  // namespace
}  // namespace engine
