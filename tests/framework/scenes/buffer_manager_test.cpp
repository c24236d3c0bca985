/*
 * Exercises the typed key-value table that carries data between scenes. A value is found by
 * enumeration type, key and stored type together, and a read that misses on one of them returns
 * the caller's default. The table exists only while it holds something, which the tests observe
 * through HasTable, and its contents must outlive a scene change.
 */
#include "framework/scenes/buffer_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_loading.h"
#include "framework/framework_driver.h"
#include "framework/scenes/scene_loader.h"
#include "platform/temp_folder.h"

namespace engine {
namespace {

enum class OtherKeys { Zero, One, Two };

struct BufferManagerTest : ::testing::Test {
  TempFolder resources;
  testing::FrameworkDriver driver{resources.Path()};
};

TEST_F(BufferManagerTest, ReadsGiveTheDefaultUnlessTheKeyHoldsAValueOfThatType) {
  EXPECT_FALSE(BufferManager::HasTable());  // nothing is left over from an earlier run
  EXPECT_EQ(BufferManager::GetVar<int>(BufferManagerVars::LevelGrumokHouse, 2), 2);

  BufferManager::SetVar(BufferManagerVars::LevelGrumokHouse, 1);
  BufferManager::SetVar(BufferManagerVars::LevelGrumokHouse, 0);
  // The second store replaces the first, and a stored 0 counts as a value: the read gives 0, not
  // the default 2.
  EXPECT_EQ(BufferManager::GetVar<int>(BufferManagerVars::LevelGrumokHouse, 2), 0);
  // Stored as a number, read as a flag: no conversion.
  EXPECT_TRUE(BufferManager::GetVar<bool>(BufferManagerVars::LevelGrumokHouse, true));
  // The same number in another enumeration is another key.
  EXPECT_EQ(BufferManager::GetVar<int>(OtherKeys::Two, -1), -1);
  // Two shares its enumeration with no other test key; storing text under it must leave the number
  // under LevelGrumokHouse untouched, as the last read confirms.
  BufferManager::SetVar(OtherKeys::Two, std::string("hers"));
  EXPECT_EQ(BufferManager::GetVar<std::string>(OtherKeys::Two), "hers");
  EXPECT_EQ(BufferManager::GetVar<int>(BufferManagerVars::LevelGrumokHouse, 2), 0);
}

TEST_F(BufferManagerTest, RemovingTheLastKeyDropsTheTableAndStoringAgainWorks) {
  BufferManager::SetVar(BufferManagerVars::ShowRateMe, true);
  BufferManager::RemoveVar(BufferManagerVars::ShowRateMe);
  EXPECT_FALSE(BufferManager::HasTable());
  // Reading without a table is allowed and gives the type's own default, false for a flag.
  EXPECT_FALSE(BufferManager::GetVar<bool>(BufferManagerVars::ShowRateMe));
  BufferManager::SetVar(BufferManagerVars::ShowRateMe, true);
  EXPECT_TRUE(BufferManager::GetVar<bool>(BufferManagerVars::ShowRateMe));
}

TEST_F(BufferManagerTest, ValuesSurviveASceneChange) {
  SceneLoading::Get().SetBuildList({"InitScene", "MainMenu", "Map"},
                                   [](const std::string&, Scene&, std::string&) { return true; });
  SceneLoading::Get().LoadNow("InitScene");
  BufferManager::SetVar(BufferManagerVars::IsLevelCompleted, true);
  SceneLoaderBase::SwitchToScene("Map");
  // The change is spread over frames, so it has to be driven; the limit of 60 keeps a stuck change
  // from hanging the test.
  for (int i = 0; i < 60 && SceneLoaderBase::IsLoadingLevel(); ++i) driver.Frame();
  ASSERT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Map");
  EXPECT_TRUE(BufferManager::GetVar<bool>(BufferManagerVars::IsLevelCompleted));
}

}  // namespace
}  // namespace engine
