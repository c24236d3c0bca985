/*
 * Checks which events AnalyticsManager passes to its sinks, in what form, and what it does when a
 * hook or a sink throws. Sink turns each event into one line of text, so an expected list shows
 * names, fields and order at once. The fixture poses as an Android phone, because elsewhere
 * nothing is sent. Tests that compare exact lists first run a frame and clear the sink, which gets
 * the StartApplication event out of the way.
 */
#include "framework/analytics/analytics_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "framework/framework_driver.h"

namespace engine {
namespace {

struct Sink : Tracked {
  std::vector<std::string> events;  // name, then ":" and the fields
  bool fail = false;
  void Hear(const std::string& name, const AnalyticsFields* fields) {
    // Null fields leave the bare name, so an event without fields can be told from one with empty
    // fields.
    events.push_back(fields ? name + ":" + AnalyticsManager::ConvertFieldsToString(fields) : name);
    // Thrown after recording, so the event that failed is still in the list.
    if (fail) throw std::runtime_error("sink offline");
  }
};

struct AnalyticsTest : ::testing::Test {
  testing::FrameworkDriver driver;
  Sink sink;
  void SetUp() override {
    driver.Platform().GetDevice().GetFacts().platform_name = "android";
    AnalyticsManager::AddSink(&sink, &Sink::Hear);
  }
  // Making the scene active is what triggers the screen view.
  void Open(const char* scene_name) { World::Get().SetActiveScene(World::Get().CreateScene(scene_name)); }
};

TEST_F(AnalyticsTest, TheFirstEventIsTheStartOnTheFrameAfterTheFirstUse) {
  EXPECT_TRUE(sink.events.empty());
  driver.Frame();
  // The second frame shows that the start is sent once and not on every frame.
  driver.Frame();
  EXPECT_EQ(sink.events, (std::vector<std::string>{"StartApplication"}));
}

TEST_F(AnalyticsTest, NamesOfOneToFortyCharactersAreSentAndOthersRefused) {
  driver.Frame();
  sink.events.clear();
  // Forty is the longest name allowed. The name of 41 and the empty one are refused, which makes
  // the two log lines below.
  const std::string forty(40, 'a');
  AnalyticsManager::Log(forty);
  AnalyticsManager::Log(forty + "a");
  AnalyticsManager::Log("");
  EXPECT_EQ(sink.events, (std::vector<std::string>{forty}));
  EXPECT_EQ(
      driver.LogLines("Analytics ► Invalid parameter name: Param names can be 1..40 characters long!").size(),
      2u);
}

TEST_F(AnalyticsTest, OffPhonesAndTabletsNothingIsSentButBadNamesAreStillRefused) {
  // Replaces the fixture's Android before the first frame, so the start event is held back as
  // well.
  driver.Platform().GetDevice().GetFacts().platform_name = "linux";
  driver.Frames(2);
  AnalyticsManager::Log(AnalyticsEvents::LevelComplete, "kitchen");
  // The name is checked even where nothing is sent, so a bad name shows up in the log on a desktop
  // too.
  AnalyticsManager::Log(std::string(41, 'a'));
  EXPECT_TRUE(sink.events.empty());
  EXPECT_EQ(driver.LogLines("Invalid parameter name").size(), 1u);
}

TEST_F(AnalyticsTest, SceneChangesAreScreenViewsThatTheHookMayRenameOrDrop) {
  driver.Frame();
  sink.events.clear();
  // The hook gets the name by reference; leaving it empty drops the event.
  AnalyticsManager::SetScreenViewHook([](std::string& name, Scene*) {
    if (name.starts_with("Hidden")) name.clear();
    // A hook that throws is logged and the screen view still goes out under the name it had.
    if (name == "Throws") throw std::logic_error("hook broke");
  });
  Open("MainMenu");
  // The hook leaves this name alone, so it is the manager that sends nothing for it.
  Open("None");
  Open("HiddenInfo");
  Open("Throws");
  // The game mode shows up as a suffix: SceneLocations is reported as SceneLocations_2.
  AnalyticsManager::SetGameMode(2);
  Open("SceneLocations");
  EXPECT_EQ(sink.events, (std::vector<std::string>{"LogScreen:message:MainMenu", "LogScreen:message:Throws",
                                                   "LogScreen:message:SceneLocations_2"}));
  EXPECT_EQ(driver.LogLines("AnalyticsManager OnScreenViewLog logic_error - hook broke").size(), 1u);
}

TEST_F(AnalyticsTest, FieldsAreOptionalAndAFailingSinkEndsTheCallForLaterSinks) {
  driver.Frame();
  Sink later;
  // Added after the fixture's sink and so called after it, which matters once that one throws.
  AnalyticsManager::AddSink(&later, &Sink::Hear);
  sink.events.clear();
  // An empty message gives an event with no fields, not one with an empty "message".
  AnalyticsManager::Log(AnalyticsEvents::LogScreen, "");
  AnalyticsManager::Log(AnalyticsEvents::DownloadFromServer, "asset_bundle", "Done");
  sink.fail = true;
  // The first sink records the event and throws, which ends the call before the later sink's turn.
  // The exception is logged and does not reach the caller.
  AnalyticsManager::Log(AnalyticsEvents::Promo, "card");
  EXPECT_EQ(sink.events, (std::vector<std::string>{"LogScreen", "DownloadFromServer:asset_bundle:Done",
                                                   "Promo:message:card"}));
  EXPECT_EQ(later.events, (std::vector<std::string>{"LogScreen", "DownloadFromServer:asset_bundle:Done"}));
  EXPECT_EQ(driver.LogLines("Analytics ►  runtime_error - sink offline").size(), 1u);
  const AnalyticsFields two = {{"message", "MainMenu"}, {"level", "3"}};
  EXPECT_EQ(AnalyticsManager::ConvertFieldsToString(&two), "message:MainMenu;level:3");
  EXPECT_EQ(AnalyticsManager::ConvertFieldsToString(nullptr), "");
}

}  // namespace
}  // namespace engine
