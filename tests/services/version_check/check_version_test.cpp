/*
 * Checks when the game asks the player to update. The fixture starts a phone running 1.0.4 and
 * serves the game's store page from a local HTTPS server; Check runs CheckVersionModule and waits
 * for its result. The module keeps its state in the settings store: the version required, the date
 * it was first required and the date of the last check. Tests seed those keys before a check, then
 * read the keys, the log and WarningPanel after it. The last two tests cover the update button and
 * the version comparison.
 */
#include "services/version_check/check_version_module.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "content/bundles/https_driver.h"
#include "engine/application.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "framework/framework_driver.h"
#include "framework/panels/panels_fixture.h"
#include "framework/panels/warning_panel.h"
#include "framework/utility/stored_date.h"
#include "platform/loopback_server.h"
#include "platform/temp_folder.h"
#include "platform/test_authority.h"
#include "services/store/store_loader.h"
#include "services/version_check/update_app_button.h"
#include "services/version_check/version_number.h"

namespace engine {
namespace {

using testing::HttpsDriver;
constexpr int64_t kDayMillis = 24LL * 3600 * 1000;

// The game's store page served over HTTPS on loopback and read by the real web layer, with the
// game's own update panel, on an Android phone running version 1.0.4.
class CheckVersionTest : public ::testing::Test {
 protected:
  // Runs once before the first test, as the registration does not depend on the driver that Start
  // replaces.
  static void SetUpTestSuite() { testing::RegisterPanelComponents(); }
  void SetUp() override { Start(); }
  // A fresh phone, data folder and server; also for each case of a table.
  void Start() {
    // The driver goes first because it uses the server and the data folder, which are replaced
    // next. The new folder keeps versions and dates of an earlier case out of the settings.
    driver.reset();
    server.reset();
    data = std::make_unique<TempFolder>();
    requests = 0;
    ::TestAuthority authority(keys.Path(), "store-ca");
    ASSERT_TRUE(authority.Ok());
    server = std::make_unique<platform::LoopbackServer>(authority.Issue("store", "IP:127.0.0.1"));
    ASSERT_TRUE(server->Valid());
    driver = std::make_unique<HttpsDriver>(data->Path(), testing::FrameworkDriver::DefaultResources(),
                                           authority.Certificate(), "android");
    // Store versions are compared with this one: 1.0.5 is newer and asks for an update, 1.0.3 is
    // older and does not.
    Facts().application_version = "1.0.4";
    Facts().application_id = "com.example.lamplight";
    // TapPanel works in screen coordinates, which depend on this size.
    Application::SetScreenSize(1280, 720);
    store::StoreLoader::SetHosts({server->Url(""), server->Url(""), server->Url("")});
    driver->Frame();
  }
  void TearDown() override {
    // Start may have stopped before the server was made, and gtest calls TearDown even then.
    if (server) server->Release();
  }

  platform::SimulatedDevice::Facts& Facts() { return driver->Platform().Simulated().GetDevice().GetFacts(); }
  platform::SettingsStore& Store() { return driver->Platform().GetSettings(); }
  int64_t Now() { return driver->Platform().GetClock().UnixMillis(); }
  void StoreDate(const char* key, int64_t unix_millis) {
    // Dates are kept as decimal text in the stored form, so a test can move one into the past by
    // writing the key.
    Store().SetString(key, std::to_string(Utils::ToStoredDate(unix_millis)));
  }
  // The store page tells this version after its marker.
  void ServeVersion(const std::string& version) {
    // Tags stand between the marker and the number, so the reader has to step over markup to find
    // the version.
    Serve("<html><div class=\"x\">Current Version</div><span class=\"v\">" + version + "</span></html>");
  }
  void Serve(std::string page, int status = 200) {
    // The handler outlives this call, so page and status are captured by copy.
    server->Server().Get("/store/apps/details", [this, page, status](const httplib::Request& request,
                                                                     httplib::Response& response) {
      ++requests;
      // A request for another app or language gets 400. The marker is English text, so the
      // language matters as much as the id.
      if (request.get_param_value("id") != "com.example.lamplight" || request.get_param_value("hl") != "en")
        return void(response.status = 400);
      response.status = status;
      response.set_content(page, "text/html");
    });
  }
  // Runs the check until its answer has come and has been acted on.
  void Check() {
    const int before = requests;
    CheckVersionModule::CheckVersion();
    // The wait ends when a last check date exists or a failure is logged. With the date there
    // beforehand it ends at once, which suits a check answered from stored results. A test that
    // expects a request must therefore start without that date.
    driver->RunUntil([&] { return Store().HasKey(CheckVersionModule::kDateLastCheck) || LogHas("failed!"); },
                     HttpsDriver::kPatience);
    driver->Frame();
    // Compared with the count from the start, since a test may check more than once.
    checked_over_web = requests > before;
  }
  bool LogHas(std::string_view text) {
    for (const auto& line : driver->Platform().Simulated().GetLog().Lines())
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }
  // Taps the middle of a part of the current panel.
  void TapPanel(std::string_view part) {
    // Call this only while a panel is shown, since the current one is dereferenced. The middle is
    // Min plus half the size: from 100 with a width of 60 it is 130.
    const ui::UiRect rect =
        WarningPanel::Current()->GetObject().Find(part)->GetComponent<ui::RectTransform>()->ScreenRect();
    const glm::vec2 at = rect.Min() + rect.Size() * 0.5f;
    using Type = platform::InputEvent::Type;
    auto& input = driver->Platform().Simulated().GetInput();
    // Down and up go into separate frames, so the interface sees a press and then a release.
    input.Push({.type = Type::PointerDown, .x = at.x, .y = at.y});
    driver->Frame();
    input.Push({.type = Type::PointerUp, .x = at.x, .y = at.y});
    driver->Frame();
  }

  TempFolder keys;
  // Held by pointer so that Start can replace the folder; keys stays for the whole test.
  std::unique_ptr<TempFolder> data;
  std::unique_ptr<platform::LoopbackServer> server;
  std::unique_ptr<HttpsDriver> driver;
  // Atomic because the page handler counts on a server thread while the test reads.
  std::atomic<int> requests = 0;
  bool checked_over_web = false;
};

TEST_F(CheckVersionTest, TheStoresVersionDecidesWhetherTheUpdateIsAskedFor) {
  struct Case {
    const char* store_version;
    bool panel;
    const char* pending_after;  // the stored version that asks for the update; an older 1.0.9 was there
    const char* log;
  };
  // 1.0.5 is above the installed 1.0.4, so it replaces the stored 1.0.9; 1.0.4 and 1.0.3 clear it.
  // 1.x.5 has five characters and gets as far as parsing, which fails and clears it too. 1.10.2
  // has six, so it is turned down for its length and the stored 1.0.9 stays.
  const Case cases[] = {
      {"1.0.5", true, "1.0.5", "Version in market: '1.0.5' need update."},
      {"1.0.4", false, "", "Version in market: '1.0.4' no update required."},
      {"1.0.3", false, "", "no update required."},
      {"1.x.5", false, "", "'1.x.5' is not a version"},  // malformed: no update, rather than an exception
      {"1.10.2", false, "1.0.9", "wrong version size 6 chars."},  // not compared at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.store_version);
    Start();
    // Seeded so that the table can tell a stored version replaced, cleared or left alone.
    Store().SetString(CheckVersionModule::kRequiredVersion, "1.0.9");
    ServeVersion(c.store_version);
    Check();
    EXPECT_TRUE(checked_over_web);
    EXPECT_TRUE(LogHas(c.log));
    EXPECT_TRUE(Store().HasKey(CheckVersionModule::kDateLastCheck));
    EXPECT_EQ(WarningPanel::IsShown(), c.panel);
    EXPECT_EQ(Store().GetString(CheckVersionModule::kRequiredVersion), c.pending_after);
    // In this table the date of the first demand appears together with the panel and not without
    // it.
    EXPECT_EQ(Store().HasKey(CheckVersionModule::kDateFirstRequire), c.panel);
  }
}

TEST_F(CheckVersionTest, AFailedOrUnreadablePageForgetsThePendingUpdateAndTriesAgainNextTime) {
  struct Case {
    const char* name;
    std::string page;
    int status;
    bool date_written;
  };
  // A page that failed to load writes no check date, so the date does not hold back the next
  // check. A page that loaded without a readable version does write it and counts as a check.
  const Case cases[] = {
      {"an error status", "gone", 404, false},
      {"no marker", "<html>nothing here</html>", 200, true},
      {"no number after the marker", "<p>Current Version</p><b>soon</b>", 200, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    // Both keys are set first, so their absence afterwards shows that they were removed.
    Store().SetString(CheckVersionModule::kRequiredVersion, "1.0.5");
    StoreDate(CheckVersionModule::kDateFirstRequire, Now());
    Serve(c.page, c.status);
    Check();
    EXPECT_FALSE(Store().HasKey(CheckVersionModule::kRequiredVersion));
    EXPECT_FALSE(Store().HasKey(CheckVersionModule::kDateFirstRequire));
    EXPECT_EQ(Store().HasKey(CheckVersionModule::kDateLastCheck), c.date_written);
    EXPECT_FALSE(WarningPanel::IsShown());
  }
}

TEST_F(CheckVersionTest, TheFirstDaysCancelClosesThePanelAndAfterFourteenDaysItQuits) {
  ServeVersion("1.0.5");
  Check();
  ASSERT_TRUE(WarningPanel::IsShown());
  // The condition never holds, so this just lets half a second pass before the tap.
  driver->RunUntil([] { return false; }, 0.5);
  TapPanel("Panel/Answers/Cancel");
  // The update was first asked for moments ago, so the player may still decline and go on.
  EXPECT_FALSE(Application::IsQuitting());
  driver->RunUntil([] { return false; }, 1);
  EXPECT_FALSE(WarningPanel::IsShown());

  // Fifteen days on, checked earlier that day: the stored result, without a request.
  StoreDate(CheckVersionModule::kDateFirstRequire, Now() - 15 * kDayMillis);
  // The first check wrote a last check date that is still today's, so this one uses the stored
  // 1.0.5. Fifteen days is past the limit of fourteen, so Cancel now quits.
  Check();
  EXPECT_FALSE(checked_over_web);
  ASSERT_TRUE(WarningPanel::IsShown());
  driver->RunUntil([] { return false; }, 0.5);
  TapPanel("Panel/Answers/Cancel");
  EXPECT_TRUE(Application::IsQuitting());
  EXPECT_TRUE(WarningPanel::IsShown()) << "quitting leaves the panel open";
}

TEST_F(CheckVersionTest, AnUpdateOnceInstalledLeavesNoDateForTheNextOne) {
  // The required 1.0.5 is now the installed version, but its date is still stored and 30 days old.
  // Kept for 1.0.6, it would be past the fourteen days and the first Cancel would quit, so the new
  // demand has to start with a new date.
  Facts().application_version = "1.0.5";
  Store().SetString(CheckVersionModule::kRequiredVersion, "1.0.5");
  StoreDate(CheckVersionModule::kDateFirstRequire, Now() - 30 * kDayMillis);
  ServeVersion("1.0.6");
  Check();
  ASSERT_TRUE(WarningPanel::IsShown());
  EXPECT_FALSE(Utils::HasTimePassed(CheckVersionModule::kDateFirstRequire, 1.0, true));
  driver->RunUntil([] { return false; }, 0.5);
  TapPanel("Panel/Answers/Cancel");
  EXPECT_FALSE(Application::IsQuitting());
}

TEST_F(CheckVersionTest, OfflineOrCheckedTodayTheStoredResultIsShownWithoutARequest) {
  // If this page were fetched, 1.0.4 would need no update and clear the stored version, so the
  // panel also shows that the page was not used.
  ServeVersion("1.0.4");
  Store().SetString(CheckVersionModule::kRequiredVersion, "1.0.5");
  // A check two days ago is not one of today, so being offline is what prevents the request.
  StoreDate(CheckVersionModule::kDateLastCheck, Now() - 2 * kDayMillis);
  Facts().reachability = platform::Reachability::NotReachable;
  CheckVersionModule::CheckVersion();
  driver->Frame();
  EXPECT_TRUE(WarningPanel::IsShown());
  EXPECT_EQ(requests, 0);
}

TEST_F(CheckVersionTest, TheUpdateButtonShowsOnAndroidOnlyWhileAnUpdateIsPending) {
  struct Case {
    const char* platform;
    bool pending_before;
    bool found_later;
    bool shown;
  };
  const Case cases[] = {
      {"android", true, false, true},
      {"android", false, false, false},
      {"android", false, true, true},
      {"ios", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.platform << c.pending_before << c.found_later);
    Start();
    // Set after Start, which prepares an Android phone.
    Facts().platform_name = c.platform;
    if (c.pending_before) Store().SetString(CheckVersionModule::kRequiredVersion, "1.0.5");
    Object& object = *Object::Create("Update", World::Get().ActiveScene());
    object.AddComponent<UpdateAppButton>();
    // The version arrives after the button was created, and no frame runs before the result is
    // read, so the button has to react during this call.
    if (c.found_later) CheckVersionModule::CompareVersion("1.0.7");
    EXPECT_EQ(object.ActiveSelf(), c.shown);
  }
}

TEST(VersionNumber, ReadsTwoToFourWholeNumbersAndComparesThemPartByPart) {
  // Turned down are too few or too many parts, empty parts, signs, letters, spaces and commas.
  for (const char* bad : {"", "1", "1.", ".1", "1..2", "1.x", "1.2.3.4.5", "-1.0", "+1.0", "1.0 ", "1,0"})
    EXPECT_FALSE(VersionNumber::Parse(bad)) << bad;
  // Give this valid text, because the result is dereferenced directly.
  const auto v = [](const char* text) { return *VersionNumber::Parse(text); };
  EXPECT_LT(v("1.0.4"), v("1.0.5"));
  // Parts compare as numbers: 9 is below 10, though as text 1.9 would come after 1.10. When the
  // shared parts are equal the shorter version is lower, so 1.0 is below 1.0.0.
  EXPECT_LT(v("1.9"), v("1.10"));
  EXPECT_LT(v("1.0"), v("1.0.0"));
  EXPECT_EQ(v("2.0.1.7"), v("2.0.1.7"));
  // The first part that differs decides: 10 beats 9 whatever follows.
  EXPECT_GT(v("10.0"), v("9.99.99"));
}

}  // namespace
}  // namespace engine
