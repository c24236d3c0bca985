/*
 * Tests the stored progress: tutorial step, count of completed levels, a time stamp per location
 * and the skill. GameSettingsCustom is static and takes the location from the active scene's name,
 * so a test enters a scene before completing a level. Results are checked both through its getters
 * and in the settings store, since the two can differ: the skill, for one, is not read back.
 */
#include "game/progress/game_settings_custom.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "framework/framework_driver.h"
#include "framework/scenes/buffer_manager.h"
#include "game/progress/restart_player_prefs.h"
#include "platform/settings_store.h"

namespace engine {
namespace {

class ProgressTest : public ::testing::Test {
 protected:
  platform::SettingsStore& Store() { return driver.Platform().GetSettings(); }
  void EnterScene(const std::string& name) { World::Get().SetActiveScene(World::Get().CreateScene(name)); }
  // Integer division drops the milliseconds, giving the whole seconds in which stamps are stored.
  int64_t NowSeconds() { return driver.Platform().GetClock().UnixMillis() / 1000; }

  testing::FrameworkDriver driver;
};

TEST_F(ProgressTest, AFirstLaunchFindsEverythingAtItsStart) {
  // With an empty store, a stamp of 0 means the location has not been completed.
  EXPECT_EQ(GameSettingsCustom::GetSkill(), Skill::Easy);
  EXPECT_EQ(GameSettingsCustom::GetCurrentTutorialStep(), 0);
  EXPECT_EQ(GameSettingsCustom::CompletedLevels(), 0);
  for (const char* key : {"UAZ_Salon", "GrumokHouse_Kitchen", "PirtaHome_Goat"})
    EXPECT_EQ(GameSettingsCustom::LockStamp(key), 0) << key;
}

TEST_F(ProgressTest, EveryLaunchStartsTheTutorialAgainButKeepsTheRest) {
  // These values go straight into the store before the test's first GameSettingsCustom call, as if
  // left by an earlier launch. Written later, they might not be picked up.
  Store().SetInt("TutorialStep", 4);
  Store().SetInt("CompletedLevels", 2);
  Store().SetInt("UAZ_Body", 1234);
  Store().SetInt("skill", 1);
  EXPECT_EQ(GameSettingsCustom::GetCurrentTutorialStep(), 0);
  // The default of -1 shows that 0 was really written over the 4, not that the key is absent.
  EXPECT_EQ(Store().GetInt("TutorialStep", -1), 0);
  EXPECT_EQ(GameSettingsCustom::CompletedLevels(), 2);
  EXPECT_EQ(GameSettingsCustom::LockStamp("UAZ_Body"), 1234);
  EXPECT_EQ(GameSettingsCustom::GetSkill(), Skill::Easy) << "the stored skill is not read back";
  GameSettingsCustom::SetNextTutorialStep();
  EXPECT_EQ(Store().GetInt("TutorialStep"), 1);
}

TEST_F(ProgressTest, TheRateMeOfferIsAllowedAfterTheThirdAndTheSeventhCompletion) {
  EnterScene("SceneLocationUAZSalon");
  std::vector<int> allowed_after;
  for (int n = 1; n <= 9; ++n) {
    // Removing the flag before each completion ties it to that completion; otherwise the one set
    // after the third would also be seen at the fourth.
    BufferManager::RemoveVar(BufferManagerVars::ShowRateMe);
    GameSettingsCustom::SetLevelComplete();
    if (BufferManager::GetVar<bool>(BufferManagerVars::ShowRateMe)) allowed_after.push_back(n);
  }
  EXPECT_EQ(allowed_after, (std::vector<int>{3, 7}));
  EXPECT_EQ(Store().GetInt("CompletedLevels"), 9);
}

struct Completion {
  const char* scene;
  const char* key;  // empty: not counted
};

class Completions : public ProgressTest, public ::testing::WithParamInterface<Completion> {};

TEST_P(Completions, ACountedLocationIsStampedWithTheCurrentTime) {
  const Completion& c = GetParam();
  // Frames pass first, so the stamp is compared with a clock that the driver has already been
  // running.
  driver.Frames(90);
  EnterScene(c.scene);
  GameSettingsCustom::SetLevelComplete();
  driver.Frame();
  const std::string key = c.key;
  EXPECT_EQ(GameSettingsCustom::GetCurrentSceneName(), key);
  EXPECT_EQ(GameSettingsCustom::CompletedLevels(), key.empty() ? 0 : 1);
  // A scene that does not count must not even create the key; a stored zero would fail here.
  EXPECT_EQ(Store().HasKey("CompletedLevels"), !key.empty());
  if (!key.empty()) {
    EXPECT_EQ(Store().GetInt(key), NowSeconds());
    EXPECT_EQ(GameSettingsCustom::LockStamp(key), NowSeconds());
  }
}

// Keys are not cut from scene names: GrumokHouseFirstFlour gives GrumokHouse_Kitchen. Two Pirta
// scenes have no key, and the lower-case name shows that matching minds case. The last argument
// names each test after its scene, which works because these names hold only letters and
// underscores and are all different.
INSTANTIATE_TEST_SUITE_P(
    Scenes, Completions,
    ::testing::Values(Completion{"SceneLocationUAZBody", "UAZ_Body"},
                      Completion{"SceneLocationGrumokHouseFirstFlour", "GrumokHouse_Kitchen"},
                      Completion{"SceneLocationPirtaHouse", ""},
                      Completion{"SceneLocationPirtaHome_Goat", ""}, Completion{"scenelocationuazbody", ""}),
    [](const auto& info) { return std::string(info.param.scene); });

TEST_F(ProgressTest, RestartWipesTheStoreAndTheProgressInMemory) {
  EnterScene("SceneLocationSquirrelHollow");
  GameSettingsCustom::SetLevelComplete();
  // This key is not progress; its removal shows that the whole store is wiped and not just the
  // progress keys.
  Store().SetInt("QIVMainVolume", 1);
  Object* control = Object::Create("Restart");
  control->AddComponent<RestartPlayerPrefs>()->RestartPrefs();
  EXPECT_EQ(GameSettingsCustom::CompletedLevels(), 0);
  EXPECT_EQ(GameSettingsCustom::LockStamp("Squirrel_Hollow"), 0);
  EXPECT_FALSE(Store().HasKey("QIVMainVolume"));
  EXPECT_FALSE(Store().HasKey("CompletedLevels"));
  // The step is present again as 0 after the wipe, where a missing key would give -1.
  EXPECT_EQ(Store().GetInt("TutorialStep", -1), 0);
}

}  // namespace
}  // namespace engine
