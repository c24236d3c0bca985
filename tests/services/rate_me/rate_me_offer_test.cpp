/*
 * Checks when a change of scene is interrupted by the rating scene and when it goes straight
 * through. The offer keeps a count of departures in the settings; the tests set it, leave a scene
 * and read the count and the active scene. GoTo may therefore end in RateMeScene, and
 * CloseUntilBack then closes the dialogue and runs on to the scene first asked for.
 */
#include "services/rate_me/rate_me_offer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/scene_loading.h"
#include "framework/framework_driver.h"
#include "framework/scenes/scene_loader_base.h"
#include "platform/temp_folder.h"
#include "services/rate_me/rate_me_module.h"

namespace engine::rate_me {
namespace {

// Scene changes on the real frame loop of an Android phone, with the rate-me offer among the
// offers; the scenes themselves are empty.
struct RateMeOfferTest : ::testing::Test {
  std::unique_ptr<TempFolder> resources;
  std::unique_ptr<testing::FrameworkDriver> driver;

  void SetUp() override { Start(); }
  // A fresh phone; also for each case of a table.
  void Start() {
    // The driver goes first, because it was built on the folder that the next line replaces.
    driver.reset();
    resources = std::make_unique<TempFolder>();
    driver = std::make_unique<testing::FrameworkDriver>(resources->Path());
    driver->Platform().GetDevice().GetFacts().platform_name = "android";
    SceneLoading::Get().SetBuildList({"InitScene", "MainMenu", "SceneLocations", "RateMeScene",
                                      "SceneLocationUAZSalon", "SceneLocationPirtaHouse"},
                                     [](const std::string&, Scene&, std::string&) { return true; });
    SceneLoading::Get().LoadNow("InitScene");
    SceneLoaderBase::AddOffer(std::make_shared<RateMeOffer>());
  }
  std::string Active() { return SceneLoaderBase::GetCurrentSceneName(); }
  void GoTo(const std::string& scene) {
    SceneLoaderBase::SwitchToScene(scene);
    // Stops when the loader is idle, whether that is in the asked scene or in RateMeScene, so
    // callers have to check Active.
    for (int frames = 0; frames < 600 && SceneLoaderBase::IsLoadingLevel(); ++frames) driver->Frame();
  }
  // Waits for the scene by name, since the onward change need not have begun when OnClosed
  // returns. Fits only a change that was on its way to SceneLocations.
  void CloseUntilBack() {
    RateMeModule::OnClosed();
    for (int frames = 0; frames < 600 && Active() != "SceneLocations"; ++frames) driver->Frame();
  }
  platform::SettingsStore& Store() { return driver->Platform().GetSettings(); }
  int Counter() { return driver->Platform().GetSettings().GetInt(RateMeOffer::kCounterKey, 0); }
  void SetCounter(int n) { driver->Platform().GetSettings().SetInt(RateMeOffer::kCounterKey, n); }
};

TEST_F(RateMeOfferTest, TheFifthAndNinthDepartureShowTheDialogueAndItsCloseGoesOnToTheAskedScene) {
  GoTo("SceneLocationUAZSalon");
  // Set after the first trip, so nothing that trip did to the count matters; the next departure is
  // the fifth.
  SetCounter(4);
  GoTo("SceneLocations");
  EXPECT_EQ(Active(), "RateMeScene");
  EXPECT_EQ(Counter(), 5);
  EXPECT_EQ(RateMeModule::State(), DialogState::ShowOnScene);
  CloseUntilBack();
  EXPECT_EQ(Active(), "SceneLocations");
  EXPECT_FALSE(RateMeModule::IsVisible());

  // Within 65 s of that close the offer is not even asked, so nothing is counted.
  GoTo("SceneLocationUAZSalon");
  GoTo("SceneLocations");
  EXPECT_EQ(Counter(), 5);
  // One second more than the pause, so the offer is asked again.
  driver->Seconds(66);
  // Each round adds one to the count, for leaving the salon; the way there adds nothing.
  // Departures 6, 7 and 8 go straight through, 9, the fourth after the last dialogue, shows it
  // again, and 10 passes.
  for (int departure = 6; departure <= 10; ++departure) {
    GoTo("SceneLocationUAZSalon");
    GoTo("SceneLocations");
    EXPECT_EQ(Counter(), departure);
    EXPECT_EQ(Active(), departure == 9 ? "RateMeScene" : "SceneLocations") << departure;
    if (Active() == "RateMeScene") {
      CloseUntilBack();
      // Without this wait the tenth departure would fall into the new pause and not be counted.
      driver->Seconds(66);
    }
  }
}

TEST_F(RateMeOfferTest, UnlistedScenesOfflineAndFinishedRatingsNeitherCountNorShow) {
  struct Case {
    const char* name;
    const char* left;
    bool online;
    const char* stored_rating;  // a rating given earlier
  };
  const Case cases[] = {
      {"the girl's house", "SceneLocationPirtaHouse", true, nullptr},
      {"offline", "SceneLocationUAZSalon", false, nullptr},
      {"after a positive rating", "SceneLocationUAZSalon", true, RateMeModule::positive_var},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    // Written straight into the settings of the fresh phone, as a rating from an earlier run would
    // be found there.
    if (c.stored_rating) Store().SetInt(c.stored_rating, 1);
    // At 4 the next departure would show the dialogue, so only the row's own condition can prevent
    // it. A count still at 4 afterwards means that the refused departure was not counted.
    SetCounter(4);
    if (!c.online)
      driver->Platform().GetDevice().GetFacts().reachability = platform::Reachability::NotReachable;
    GoTo(c.left);
    GoTo("SceneLocations");
    EXPECT_EQ(Active(), "SceneLocations");
    EXPECT_EQ(Counter(), 4);
  }
}

TEST(RateMeOfferPlatforms, OffThePhonesTheOfferIsEmpty) {
  TempFolder resources;
  testing::FrameworkDriver driver{resources.Path()};
  SceneLoading::Get().SetBuildList({"InitScene", "RateMeScene"},
                                   [](const std::string&, Scene&, std::string&) { return true; });
  // No platform name has been set yet, so the driver's default has to count as no phone. Each
  // check makes a new offer, so it does not matter whether the name is read on creation or when
  // asked.
  EXPECT_TRUE(RateMeOffer().IsEmpty());
  driver.Platform().GetDevice().GetFacts().platform_name = "ios";
  EXPECT_FALSE(RateMeOffer().IsEmpty());
}

}  // namespace
}  // namespace engine::rate_me
