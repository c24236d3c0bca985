/*
 * Runs the start-up registry with the gate open and then closed in the settings, and compares
 * which modules got past it. Each fake module appends a name to one shared list; the two that ask
 * the gate do so first, so a closed gate leaves no entry from them. The settings file must be
 * written before the driver is built on its folder, and the list must be cleared first because it
 * outlives a single case.
 */
#include "framework/startup/self_starting_modules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "framework/framework_driver.h"
#include "framework/settings/awake_static.h"

namespace engine {
namespace {

using Stage = SelfStartingModules::Stage;

// Static because the modules are registered as plain function pointers, which cannot capture a
// list owned by the test.
std::vector<std::string>& Started() {
  static std::vector<std::string> started;
  return started;
}
void FingerHints() { Started().push_back("hints"); }  // does not ask the gate
void SceneLoader() {
  // A closed gate throws here, so the name below is not recorded.
  AwakeStatic::Done();
  Started().push_back("loader");
}
void Localization() {
  AwakeStatic::Done();
  Started().push_back("localization");
}

struct SelfStartingModulesTest : ::testing::TestWithParam<bool> {};

TEST_P(SelfStartingModulesTest, TheGateStopsEveryModuleThatAsksItWhenTheSettingsSaySo) {
  const bool gate_open = GetParam();
  TempFolder resources;
  std::ofstream(resources / "ProjectSettings.yaml")
      << "static_awake_initialization: " << std::boolalpha << gate_open << "\n";
  testing::FrameworkDriver driver(resources.Path());
  Started().clear();
  SelfStartingModules::Register(Stage::BeforeFirstSceneLoad, "FingerTutorialSetup", &FingerHints);
  SelfStartingModules::Register(Stage::AfterFirstSceneLoad, "SceneLoaderBase", &SceneLoader);
  SelfStartingModules::Register(Stage::AfterFirstSceneLoad, "InitLocalization", &Localization);
  SelfStartingModules::Register(Stage::AfterFirstSceneLoad, "SceneLoaderBase", &SceneLoader);  // listed once
  SelfStartingModules::Run(Stage::BeforeFirstSceneLoad);
  SelfStartingModules::Run(Stage::AfterFirstSceneLoad);
  SelfStartingModules::Run(Stage::AfterFirstSceneLoad);  // once per run
  if (gate_open) {
    EXPECT_EQ(Started(), (std::vector<std::string>{"hints", "loader", "localization"}));
    EXPECT_TRUE(driver.LogLines("by QIV Settings.").empty());
  } else {
    EXPECT_EQ(Started(), (std::vector<std::string>{"hints"}));
    // One line per module, although the stage is run twice and the loader is registered twice. The
    // loader being stopped does not keep the localization from its turn.
    EXPECT_EQ(driver.LogLines("SceneLoaderBase SkipAwakeStatic - by QIV Settings.").size(), 1u);
    EXPECT_EQ(driver.LogLines("InitLocalization SkipAwakeStatic - by QIV Settings.").size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(GateOpenOrClosed, SelfStartingModulesTest, ::testing::Bool());

}  // namespace
}  // namespace engine
