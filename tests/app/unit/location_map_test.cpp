/*
 * Plays the real map scene through simulated touches and keys, and checks which scene each place
 * opens, what it hands over, which places sleep, and where the tutorial finger points. Open builds
 * a fresh device and game with chosen lock stamps, and has to come first, as the other helpers
 * work on the game it leaves running. Time passes only as the helpers run frames, so each tap or
 * wait costs a known number of them. Results are read from the scene loader, the buffer variables
 * and the scene's objects.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "framework/scenes/buffer_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "game/core/small_banner.h"
#include "game/map/game_location_base.h"
#include "game/map/locations_scene_manager.h"
#include "game/progress/game_settings_custom.h"
#include "platform/simulated/simulated_platform.h"
#include "platform/temp_folder.h"

namespace engine {
namespace {

// Small enough for a 32-bit int, which matters because the lock stamps are stored as ints; Options
// multiplies it by 1000 for the device's clock in milliseconds.
constexpr int64_t kNow = 1'800'000'000;  // seconds since 1970
constexpr const char* kFirstFloor = "SceneLocationGrumokHouseFirstFlour";
constexpr const char* kHouse = "Locations/GrumokHouse";
constexpr const char* kHouseFinger = "Locations/GrumokHouse/TutorialFingerPoint";
constexpr const char* kBearWindow = "LocationsSceneManager/Camera/GrumokHouseWindow";
constexpr const char* kGirlWindow = "LocationsSceneManager/Camera/PirtaHomeWindow";

// The real map scene with the whole game on the stepped platform, touched at the screen points of
// its places, with lock stamps stored before the map opens.
class LocationMapTest : public ::testing::Test {
 protected:
  // A fresh device and game each time, on a fresh data folder.
  void Open(const std::vector<std::pair<std::string, int64_t>>& ages = {}) {
    // The game goes before the device it runs on, and the device before its data folder is
    // replaced. The members are declared in the opposite order, so the fixture's own destruction
    // keeps to this too.
    game.reset();
    device.reset();
    data = std::make_unique<TempFolder>();
    device = std::make_unique<platform::SimulatedPlatform>(Options(data->Path()));
    game = std::make_unique<Game>(*device);
    banner.clear();
    // Stamps are moments, not ages: an age of 60 is stored as 1799999940. They must be in the
    // settings before Boot opens the map.
    for (const auto& [key, age] : ages) device->GetSettings().SetInt(key, static_cast<int>(kNow - age));
    std::string error;
    ASSERT_TRUE(game->Boot(error, "SceneLocations")) << error;
    ASSERT_TRUE(
        Until([] { return LocationsSceneManager::Instance() && !SceneLoaderBase::IsLoadingLevel(); }));
    // Hooked up only once the map has loaded, so banner holds no calls from the start of the game.
    SmallBanner::SetCalls([this](platform::BannerPosition) { banner.push_back("show"); },
                          [this] { banner.push_back("hide"); });
    Frames(2);
  }

  // The first part of the path names a root of the active scene and the rest is searched below it:
  // "Locations/Van/UAZ_Body" looks for "Van/UAZ_Body" under the root "Locations". A missing root
  // gives null.
  Object* Find(std::string_view path) {
    const size_t slash = path.find('/');
    Object* root = World::Get().ActiveScene()->FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->Find(path.substr(slash + 1));
  }
  template <class F>
  bool Until(F condition, int frames = 600) {
    for (int i = 0; i < frames && !condition(); ++i) game->Frame();
    return condition();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) game->Frame();
  }
  // Counts 60 frames to the second and rounds to the nearest, so 0.2 s is 12 frames and 4.5 s is
  // 270.
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

  // A press and release on the middle of the place's collider, or that far beside it in metres.
  void Tap(std::string_view path, glm::vec3 beside = glm::vec3(0)) {
    Object* o = Find(path);
    ASSERT_NE(o, nullptr) << path;
    glm::vec3 centre = o->GetTransform().Position();
    // A box may sit off its object's origin, so its centre is brought into world space; without a
    // box the object's own position is pressed.
    if (auto* box = o->GetComponent<BoxCollider>()) centre = o->GetTransform().TransformPoint(box->Center);
    centre += beside;
    const glm::vec3 at = Camera::Main()->WorldToScreenPoint(centre);
    device->GetInput().Push({platform::InputEvent::Type::PointerDown, 0, at.x, at.y});
    // Frames run between press and release so that the game meets them in separate frames. A whole
    // tap takes 6 frames, or 0.1 s.
    Frames(3);
    device->GetInput().Push({platform::InputEvent::Type::PointerUp, 0, at.x, at.y});
    Frames(3);
  }
  void BackKey() {
    platform::InputEvent e;
    e.type = platform::InputEvent::Type::KeyDown;
    e.key = platform::Key::Back;
    device->GetInput().Push(e);
    Frames(1);
    e.type = platform::InputEvent::Type::KeyUp;
    device->GetInput().Push(e);
    Frames(1);
  }
  bool FingerOn(std::string_view path) {
    return LocationsSceneManager::Instance()->Tutorial->HasFinger(Find(path));
  }
  std::string Target() { return SceneLoaderBase::GetTargetSceneName(); }
  // An unset variable reads as false, so tests that look for a change to false first set it to
  // true.
  static bool Completed() { return BufferManager::GetVar<bool>(BufferManagerVars::IsLevelCompleted, false); }
  // Takes the parents' state into account, unlike ActiveSelf. The path must exist, as the result
  // of Find is used unchecked.
  bool Active(std::string_view path) { return Find(path)->ActiveInHierarchy(); }

  static platform::SimulatedPlatform::Options Options(const std::string& folder) {
    platform::SimulatedPlatform::Options o;
    o.data_folder = folder;
    o.start_unix_millis = kNow * 1000;
    const char* source = std::getenv("LAMPLIGHT_SOURCE");
    o.resource_root = std::string(source ? source : ".") + "/assets";
    return o;
  }

  std::unique_ptr<TempFolder> data;
  std::unique_ptr<platform::SimulatedPlatform> device;
  std::unique_ptr<Game> game;
  std::vector<std::string> banner;
};

TEST_F(LocationMapTest, EveryPlaceOpensItsSceneWithItsHandOverValues) {
  struct Case {
    std::vector<std::string> taps;
    const char* scene;
    int level;     // LevelGrumokHouse handed over, -1 none
    int pictures;  // SecondFlourPictureStep handed over, -1 none
  };
  const std::string bear = std::string(kBearWindow) + "/Circles/";
  const std::string girl = std::string(kGirlWindow) + "/Circles/";
  const Case cases[] = {
      {{kHouse, bear + "GrumokHouse_Kitchen"}, kFirstFloor, 1, -1},
      {{kHouse, bear + "GrumokHouse_Lodge"}, kFirstFloor, 0, -1},
      {{kHouse, bear + "GrumokHouse_GoSleep"}, kFirstFloor, 2, -1},
      {{kHouse, bear + "GrumokHouse_SecondFlour"}, "SceneLocationGrumokHouseSecondFlour", -1, 0},
      {{"Locations/PirtaHome_Location", girl + "PirtaHouse"}, "SceneLocationPirtaHouse", -1, -1},
      {{"Locations/PirtaHome_Location", girl + "PirtaHome_Dog"}, "SceneLocationPirtaHome_Dog", -1, -1},
      {{"Locations/PirtaHome_Location", girl + "PirtaHome_Goat"}, "SceneLocationPirtaHome_Goat", -1, -1},
      {{"Locations/PirtaHome_Dog"}, "SceneLocationPirtaHome_Dog", -1, -1},
      {{"Locations/Squirrel_Hollow"}, "SceneLocationSquirrelHollow", -1, -1},
      {{"Locations/Van/UAZ_Body"}, "SceneLocationUAZBody", -1, -1},
      {{"Locations/Van/UAZ_Salon"}, "SceneLocationUAZSalon", -1, -1},
      {{"LocationsSceneManager/Camera/UIBtnBack"}, "MainMenu", -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taps.back());
    Open();
    // Starting values are chosen to show what the tap wrote: a -1 still there means nothing was
    // handed over, and the true below must have become false.
    BufferManager::SetVar(BufferManagerVars::LevelGrumokHouse, -1);
    BufferManager::SetVar(BufferManagerVars::SecondFlourPictureStep, -1);
    BufferManager::SetVar(BufferManagerVars::IsLevelCompleted, true);
    for (const std::string& tap : c.taps) {
      Tap(tap);
      Seconds(0.2);  // a window arms its background
    }
    ASSERT_TRUE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_EQ(Target(), c.scene);
    EXPECT_FALSE(Completed());
    EXPECT_EQ(BufferManager::GetVar<int>(BufferManagerVars::LevelGrumokHouse), c.level);
    EXPECT_EQ(BufferManager::GetVar<int>(BufferManagerVars::SecondFlourPictureStep), c.pictures);
  }
}

TEST_F(LocationMapTest, ATapDuringASceneChangeHandsOverNothing) {
  Open();
  // Read before the first tap, so that a step moved on by either of the taps during the change
  // would show.
  const int step = GameSettingsCustom::GetCurrentTutorialStep();
  Tap("Locations/Van/UAZ_Body");
  ASSERT_EQ(Target(), "SceneLocationUAZBody");
  BufferManager::SetVar(BufferManagerVars::IsLevelCompleted, true);  // as a later tap would find it
  Tap(kHouse);  // the tutorial's target: would move the step on and open the window
  Tap("Locations/Squirrel_Hollow");
  EXPECT_EQ(Target(), "SceneLocationUAZBody");
  EXPECT_TRUE(Completed());
  EXPECT_EQ(GameSettingsCustom::GetCurrentTutorialStep(), step);
  EXPECT_FALSE(Find(kBearWindow)->ActiveSelf());
}

TEST_F(LocationMapTest, RecentlyPlayedPlacesSleepAndOpenCompleted) {
  const int64_t lock = GameSettingsCustom::kBlockedTime;
  Open({{"UAZ_Body", lock - 2}, {"UAZ_Salon", lock - 1}, {"Squirrel_Hollow", 60}});
  // The alpha of the place's light sprite tells sleep from waking: 0 asleep, kAwakeLight awake.
  auto light = [&](std::string_view path) { return Find(path)->GetComponent<SpriteRenderer>()->Colour.a; };
  EXPECT_EQ(light("Locations/Van/UAZ_Body/Light"), 0);  // 1198 s old: still asleep
  EXPECT_NEAR(light("Locations/Van/UAZ_Salon/Light"), GameLocation_Base::kAwakeLight, 1e-6);  // 1199 s: awake
  EXPECT_EQ(light("Locations/Squirrel_Hollow/Light"), 0);
  Tap("Locations/Squirrel_Hollow");
  EXPECT_EQ(Target(), "SceneLocationSquirrelHollow");
  // A sleeping place still opens, but hands over true, where the awake places in the first test
  // hand over false.
  EXPECT_TRUE(Completed());
}

TEST_F(LocationMapTest, TheWolfSleepsOnlyWhenBothHalvesOfTheVanWerePlayedLately) {
  const int64_t lock = GameSettingsCustom::kBlockedTime;
  struct Case {
    int64_t body_age, salon_age;  // seconds; 0 never played
    bool wolf;
  };
  // The wolf's limit is later than that of the lights: with the lock at 1200 s, a salon played
  // 1200 s ago still counts as lately and 1201 s does not, while a light is already on at 1199 s.
  for (const Case& c : {Case{30, 600, false}, Case{30, lock, false}, Case{30, lock + 1, true},
                        Case{0, 30, true}, Case{lock + 5, lock + 5, true}}) {
    SCOPED_TRACE(testing::Message() << c.body_age << " " << c.salon_age);
    std::vector<std::pair<std::string, int64_t>> ages;
    // An age of 0 stores no stamp at all, which stands for never played rather than played just
    // now.
    if (c.body_age) ages.emplace_back("UAZ_Body", c.body_age);
    if (c.salon_age) ages.emplace_back("UAZ_Salon", c.salon_age);
    Open(ages);
    EXPECT_EQ(Active("Locations/Van/UAZ_Body/Character"), c.wolf);
  }
}

TEST_F(LocationMapTest, AWindowTakesTheBackButtonAndBannerAwayUntilItCloses) {
  Open();
  Tap("Locations/PirtaHome_Location");
  EXPECT_TRUE(Active(kGirlWindow));  // the opening press landed on the background too
  EXPECT_FALSE(Active("LocationsSceneManager/Camera/UIBtnBack"));
  EXPECT_EQ(banner, std::vector<std::string>{"hide"});
  // The opening tap took just 0.1 s; these 12 frames more let the window become ready to close.
  Seconds(0.2);
  BackKey();
  EXPECT_FALSE(Active(kGirlWindow));
  EXPECT_TRUE(Active("LocationsSceneManager/Camera/UIBtnBack"));
  EXPECT_EQ(banner, (std::vector<std::string>{"hide", "show"}));
  Tap("Locations/PirtaHome_Location");
  Seconds(0.2);
  Tap("LocationsSceneManager/Camera/PirtaHomeWindow/Background", {2.3f, 1.2f, 0});  // beside the board
  EXPECT_FALSE(Active(kGirlWindow));
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
}

TEST_F(LocationMapTest, TheFingerLeadsThroughTheHouseToItsFirstStories) {
  Open();
  // The finger is absent after 270 frames and present after 330, so its delay is pinned to between
  // about 4.5 and 5.5 s.
  Seconds(4.5);
  EXPECT_FALSE(FingerOn(kHouseFinger));
  Seconds(1);
  EXPECT_TRUE(FingerOn(kHouseFinger));  // the upper floor, through the house
  Tap(kHouse);
  EXPECT_FALSE(FingerOn(kHouseFinger));
  // Opening the house is enough to move the step from 0 to 1; no circle in the window has to be
  // tapped. The kitchen's circle later moves it to 2.
  EXPECT_EQ(GameSettingsCustom::GetCurrentTutorialStep(), 1);
  Seconds(0.2);
  BackKey();
  Seconds(5.5);
  EXPECT_TRUE(FingerOn(kHouseFinger));  // now for the kitchen
  Tap(kHouse);
  Seconds(0.2);
  Tap(std::string(kBearWindow) + "/Circles/GrumokHouse_Kitchen");
  EXPECT_EQ(GameSettingsCustom::GetCurrentTutorialStep(), 2);
}

TEST_F(LocationMapTest, ARunOfSleepingTargetsIsSkippedAtOnce) {
  Open({{"GrumokHouse_SecondFlour", 60},
        {"GrumokHouse_Kitchen", 60},
        {"GrumokHouse_Lodge", 60},
        {"Squirrel_Hollow", 60}});
  // Checked straight after Open, before any finger could have appeared: the four sleeping targets
  // are passed over without a wait for each.
  EXPECT_EQ(LocationsSceneManager::Instance()->GetCurrentTutorialScene(), audio::Scene::UAZ_Body);
  // 306 frames cover one finger delay but not one for every skipped target.
  Seconds(5.1);
  EXPECT_TRUE(FingerOn("Locations/Van/UAZ_Body/TutorialFingerPoint"));
  EXPECT_FALSE(FingerOn(kHouseFinger));
}

}  // namespace
}  // namespace engine
