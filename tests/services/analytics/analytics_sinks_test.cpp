#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/analytics/analytics_manager.h"
#include "framework/framework_driver.h"
#include "platform/files.h"
#include "platform/standin/standin_analytics.h"
#include "platform/temp_folder.h"
#include "services/analytics/analytics_engine_log.h"
#include "services/analytics/analytics_mobile_log.h"

namespace engine {
namespace {

using platform::AnalyticsValue;
using platform::AnalyticsValues;

// What a service was asked, one text a call.
struct Heard {
  // Entry i here and entry i of values come from the same call; a call without values stores an
  // empty set, so both lists stay equally long.
  std::vector<std::string> calls;
  std::vector<AnalyticsValues> values;
  bool fail = false;
  void Call(std::string text, const AnalyticsValues& v = {}) {
    // Thrown before anything is recorded, so a failed call leaves both lists as they were.
    if (fail) throw std::runtime_error("service down");
    calls.push_back(std::move(text));
    values.push_back(v);
  }
};

struct MobileService : platform::MobileAnalytics {
  // Points to a record outside the service, because the service itself is handed to the sink as a
  // unique_ptr while the test still has to read what it heard.
  Heard* heard;
  explicit MobileService(Heard* h) : heard(h) {}
  void LogEvent(const std::string& name, const AnalyticsValues& p) override {
    heard->Call("event " + name, p);
  }
  void SetCurrentScreen(const std::string& name, const std::string& screen_class) override {
    heard->Call("screen " + name + " " + screen_class);
  }
};

struct EngineService : platform::EngineAnalytics {
  Heard* heard;
  explicit EngineService(Heard* h) : heard(h) {}
  void Configure(bool limit, bool stats) override {
    // Both flags become words: limit true with stats false gives "configure limited no-stats".
    heard->Call(std::string("configure ") + (limit ? "limited" : "open") + (stats ? " stats" : " no-stats"));
  }
  void CustomEvent(const std::string& name, const AnalyticsValues& v) override {
    heard->Call("custom " + name, v);
  }
};

// Both sinks subscribed on a phone, each over a recording service.
struct AnalyticsSinksTest : ::testing::Test {
  testing::FrameworkDriver driver;
  Heard mobile, engine;

  AnalyticsSinksTest() {
    driver.Platform().GetDevice().GetFacts().platform_name = "android";
    AnalyticsMobileLog::UseService(std::make_unique<MobileService>(&mobile));
    AnalyticsEngineLog::UseService(std::make_unique<EngineService>(&engine));
    AnalyticsEngineLog::Subscrbe();
    AnalyticsMobileLog::Subscribe();
    driver.Frames(2);  // the front-end's own start event
    // Calls made during the setup are dropped, so index 0 in a test is the first call that the
    // test itself causes.
    mobile.calls.clear(), mobile.values.clear(), engine.calls.clear(), engine.values.clear();
  }
};

TEST_F(AnalyticsSinksTest, EngineServiceIsLimitedAndStartCarriesNoValues) {
  Heard fresh;
  // The fixture has cleared the configure call of its own service, so a second service is plugged
  // in and subscribed to record that call afresh.
  AnalyticsEngineLog::UseService(std::make_unique<EngineService>(&fresh));
  AnalyticsEngineLog::Subscrbe();
  EXPECT_EQ(fresh.calls, std::vector<std::string>{"configure limited no-stats"});
  // Passed on purpose: the start event must arrive without values even when the manager was given
  // a field.
  AnalyticsFields fields{{"ignored", "x"}};
  AnalyticsManager::Log("StartApplication", &fields);
  EXPECT_EQ(mobile.calls, std::vector<std::string>{"event StartApplication"});
  EXPECT_TRUE(mobile.values.at(0).empty());
  EXPECT_TRUE(fresh.values.back().empty());
}

TEST_F(AnalyticsSinksTest, AScreenViewSetsTheMobileScreenAndSendsTheEngineItsScreen) {
  // One field takes two shapes: the text under "message" becomes the mobile screen name, with the
  // class game.scene, while the engine gets an event with the same text under "screen".
  AnalyticsFields fields{{"message", "SceneLocations"}};
  AnalyticsManager::Log("LogScreen", &fields);
  EXPECT_EQ(mobile.calls, std::vector<std::string>{"screen SceneLocations game.scene"});
  ASSERT_EQ(engine.calls, std::vector<std::string>{"custom LogScreen"});
  EXPECT_EQ(engine.values.at(0),
            (AnalyticsValues{{"screen", AnalyticsValue(std::string("SceneLocations"))}}));
}

TEST_F(AnalyticsSinksTest, ALongTextIsTrimmedAndCutByCharactersForMobileAndWholeForTheEngine) {
  std::string cyrillic;
  for (int i = 0; i < 150; ++i) cyrillic += "ж";  // two bytes each
  // Three spaces and 150 letters make 153 characters in 303 bytes. Trimming first and then cutting
  // at 100 characters leaves 100 letters; cutting first would leave 97, and counting bytes would
  // leave 50. The engine's copy keeps even the spaces.
  const std::string value = "   " + cyrillic;
  AnalyticsFields fields{{"asset_bundle", value}};
  AnalyticsManager::Log("DownloadFromServer", &fields);
  std::string hundred;
  for (int i = 0; i < 100; ++i) hundred += "ж";
  EXPECT_EQ(mobile.values.at(0), (AnalyticsValues{{"asset_bundle", AnalyticsValue(hundred)}}));
  EXPECT_EQ(engine.values.at(0), (AnalyticsValues{{"asset_bundle", AnalyticsValue(value)}}));
}

TEST_F(AnalyticsSinksTest, AFailingServiceLosesTheEventButTheOtherSinkStillGetsIt) {
  // From here the mobile service throws. The exception has to end in its own sink as one log line,
  // or it would come out of Log and fail the test.
  mobile.fail = true;
  AnalyticsManager::Log("StartApplication");
  EXPECT_TRUE(mobile.calls.empty());
  EXPECT_EQ(engine.calls, std::vector<std::string>{"custom StartApplication"});
  EXPECT_EQ(driver.LogLines("Analytics ► mobile service").size(), 1u);
}

TEST(StandInAnalytics, EachCallIsOneJsonLineInItsFile) {
  TempFolder folder;
  // The fresh folder has no "deep" inside it, so the service has to make it.
  const std::string path = folder.Path() + "/deep/analytics.jsonl";
  platform::StandInMobileAnalytics service(path);
  service.SetCurrentScreen("MainMenu", "game.scene");
  service.LogEvent("Tap",
                   {{"count", AnalyticsValue(int64_t{3})}, {"name", AnalyticsValue(std::string("a\"b\n"))}});
  // The whole file is compared as text, so key order counts: class stands before screen although
  // the name is passed first. The line break inside the value is written as an escape, which keeps
  // one call on one line.
  EXPECT_EQ(platform::ReadWholeFile(path).value_or(""),
            "{\"class\":\"game.scene\",\"screen\":\"MainMenu\"}\n"
            "{\"event\":\"Tap\",\"parameters\":{\"count\":3,\"name\":\"a\\\"b\\n\"}}\n");
}

}  // namespace
}  // namespace engine
