#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/time.h"
#include "engine/scene/scene_loading.h"
#include "framework/framework_driver.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/scene_offer_base.h"
#include "framework/scenes/sleepless_scene_offer.h"
#include "platform/temp_folder.h"

namespace engine {
namespace {

// A dialogue-like offer: shown when leaving "A", it redirects to "Dialog".
struct DialogOffer : SceneOfferBase {
  std::set<std::string> scenes{"A"};
  std::string scene = "Dialog";
  OfferReply reply = OfferReply::ShownNoAds;
  int shown = 0;
  int32_t Priority() const override { return 50; }
  std::set<std::string> ScenesList() const override { return scenes; }
  std::optional<std::string> OfferScene() const override { return scene; }
  OfferReply OnShow(const std::string&) override {
    ++shown;
    return reply;
  }
};

// Remembers the target that each change showed it.
struct LowerOffer : ISceneOffer {
  std::vector<std::string> targets;
  bool IsEmpty() const override { return false; }
  bool IsValid() const override { return true; }
  int32_t Priority() const override { return -300; }
  OfferReply TryShow(const std::string&, const std::string&) override {
    targets.push_back(SceneLoaderBase::GetTargetSceneName());
    return OfferReply::Skipped;
  }
  std::set<std::string> ScenesList() const override { return {}; }
  std::optional<std::string> OfferScene() const override { return std::nullopt; }
};

struct SceneOffersTest : ::testing::Test {
  TempFolder resources;
  testing::FrameworkDriver driver{resources.Path()};

  SceneOffersTest() {
    SceneLoading::Get().SetBuildList({"InitScene", "A", "B", "Dialog", "MainMenu", "SceneLocations"},
                                     [](const std::string&, Scene&, std::string&) { return true; });
    SceneLoading::Get().LoadNow("InitScene");
  }
  std::string Active() { return SceneLoaderBase::GetCurrentSceneName(); }
  void Settle() {
    for (int i = 0; i < 60 && SceneLoaderBase::IsLoadingLevel(); ++i) driver.Frame();
  }
  void GoTo(const std::string& scene) {
    SceneLoaderBase::SwitchToScene(scene);
    Settle();
  }
};

TEST_F(SceneOffersTest, RedirectsThenResumesTheSuspendedSceneAndWaitsItsIntervalOnGameTime) {
  GoTo("A");
  auto offer = std::make_shared<DialogOffer>();
  SceneLoaderBase::AddOffer(offer);
  GoTo("B");
  EXPECT_EQ(Active(), "Dialog") << "the first qualifying change shows it, however early";
  EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "B");

  offer->OnComplete();
  EXPECT_DOUBLE_EQ(offer->LastShowTime(), Time::Now());
  Settle();
  EXPECT_EQ(Active(), "B");
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "A") << "the offer's scene is not remembered";

  GoTo("A");
  GoTo("B");
  EXPECT_EQ(Active(), "B") << "within its interval";
  driver.Seconds(SceneOfferBase::kDefaultInterval);
  GoTo("A");
  GoTo("B");
  EXPECT_EQ(Active(), "Dialog");
  EXPECT_EQ(offer->shown, 2);
}

TEST_F(SceneOffersTest, NeverShownWithoutNetworkOnOtherScenesOrForItsOwnScene) {
  struct Case {
    platform::Reachability reachability;
    std::string from, to;
    bool config_error;
  };
  const Case cases[] = {{platform::Reachability::NotReachable, "A", "B", false},
                        {platform::Reachability::ViaCarrier, "B", "A", false},
                        {platform::Reachability::ViaLocalArea, "A", "A", false},
                        {platform::Reachability::ViaLocalArea, "A", "Dialog", true}};
  auto offer = std::make_shared<DialogOffer>();
  SceneLoaderBase::AddOffer(offer);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from + " to " + c.to);
    driver.Platform().GetDevice().GetFacts().reachability = platform::Reachability::ViaLocalArea;
    GoTo(c.from);
    ASSERT_EQ(Active(), c.from);
    driver.Platform().GetDevice().GetFacts().reachability = c.reachability;
    driver.ClearLog();
    GoTo(c.to);
    EXPECT_EQ(Active(), c.to);
    EXPECT_EQ(driver.LogLines("You can't call transition to Dialog!").size(), c.config_error ? 1u : 0u);
  }
  EXPECT_EQ(offer->shown, 0);
}

TEST_F(SceneOffersTest, SkippingOnShowStillRetargetsAndAsksTheLowerOffers) {
  GoTo("A");
  auto offer = std::make_shared<DialogOffer>();
  offer->reply = OfferReply::Skipped;
  auto lower = std::make_shared<LowerOffer>();
  SceneLoaderBase::AddOffer(offer);
  SceneLoaderBase::AddOffer(lower);
  GoTo("B");
  EXPECT_EQ(lower->targets, std::vector<std::string>{"Dialog"});
  EXPECT_EQ(Active(), "Dialog");
}

TEST_F(SceneOffersTest, CompletingDuringAChangeStartsNoOtherChange) {
  GoTo("A");
  auto offer = std::make_shared<DialogOffer>();
  SceneLoaderBase::AddOffer(offer);
  GoTo("B");
  ASSERT_EQ(Active(), "Dialog");
  SceneLoaderBase::SwitchToScene("MainMenu");
  offer->OnComplete();
  Settle();
  EXPECT_EQ(Active(), "MainMenu");
  driver.Frames(10);
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(Active(), "MainMenu") << "the suspended scene is not visited";
}

TEST_F(SceneOffersTest, OfferWithoutAnOfferSceneInTheBuildIsNeverRegistered) {
  auto offer = std::make_shared<DialogOffer>();
  offer->scene = "Shop";
  SceneLoaderBase::AddOffer(offer);
  auto no_scenes = std::make_shared<DialogOffer>();
  no_scenes->scenes.clear();
  SceneLoaderBase::AddOffer(no_scenes);
  EXPECT_TRUE(SceneLoaderBase::Offers().empty());
  EXPECT_EQ(driver.LogLines("DialogOffer: scene Shop in build not found and offer logic is disabled.").size(),
            1u);
}

TEST_F(SceneOffersTest, AnOfferThatCannotBeMadeIsLoggedAndTheOthersAreStillMade) {
  SelfCreatedOffers::Register([] { return std::make_unique<LowerOffer>(); });
  SelfCreatedOffers::Register([]() -> std::unique_ptr<ISceneOffer> { throw std::runtime_error("no shop"); });
  SelfCreatedOffers::Register([] { return std::make_unique<SleeplessSceneOffer>(); });
  EXPECT_TRUE(SceneLoaderBase::FindOffer<LowerOffer>());
  EXPECT_TRUE(SceneLoaderBase::FindOffer<SleeplessSceneOffer>()) << "made after the one that failed";
  EXPECT_EQ(driver.LogLines("SceneLoader ► create offer runtime_error - no shop").size(), 1u);
}

TEST_F(SceneOffersTest, SleeplessOfferFollowsTheComingScene) {
  SelfCreatedOffers::Register([] { return std::make_unique<SleeplessSceneOffer>(); });
  ASSERT_TRUE(SceneLoaderBase::FindOffer<SleeplessSceneOffer>());
  platform::SimulatedDevice& device = driver.Platform().GetDevice();
  GoTo("MainMenu");
  EXPECT_EQ(device.SleepTimeout(), SleeplessSceneBaseOffer::kSleepTimeout);
  GoTo("SceneLocations");
  EXPECT_EQ(device.SleepTimeout(), 0) << "never sleeps";
  device.SetSleepTimeout(45);
  GoTo("SceneLocations");
  EXPECT_EQ(device.SleepTimeout(), 45) << "a reload changes nothing";
  GoTo("MainMenu");
  EXPECT_EQ(device.SleepTimeout(), SleeplessSceneBaseOffer::kSleepTimeout);
}

}  // namespace
}  // namespace engine
