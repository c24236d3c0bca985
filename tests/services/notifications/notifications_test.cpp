/*
 * Follows a local notification from a builder to the JSON request that reaches the phone's
 * plug-in. The first tests use NativeNotifications::Builder directly, for the text of the request,
 * the cancelling of old ones and the behaviour after a failed call. The later ones go through the
 * NotificationBuilder component, which picks a text by language and turns minutes of the day into
 * a time. Results are read from the device's recorded calls, the log and the settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/localization/languages.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/framework_driver.h"
#include "platform/files.h"
#include "platform/standin/standin_notifications.h"
#include "platform/temp_folder.h"
#include "services/notifications/native_notifications.h"
#include "services/notifications/notification_builder.h"

namespace engine {
namespace {

// In milliseconds, the unit of the request's targetTime: 24 * 60 * 60 * 1000 for a day.
constexpr int64_t kDay = 86'400'000;
constexpr int64_t kMinute = 60'000;

// A phone whose notification plug-in is our stand-in, writing into the data folder; the clock
// starts at 1970-01-01 00:00 UTC.
struct NotificationsTest : ::testing::Test {
  testing::FrameworkDriver driver;
  std::string file;

  NotificationsTest() {
    driver.Platform().GetDevice().GetFacts().platform_name = "android";
    file = driver.Platform().GetFiles().DataFolder() + "/notifications.log";
    // Goes into the plug-in registry of this driver's device; tests that need a failing plug-in
    // replace that registry with an empty one.
    platform::StandInNotifications::Register(driver.Platform().GetDevice().Plugins(), file);
  }
  // The plug-in methods called so far, in order.
  std::vector<std::string> Methods() const {
    std::vector<std::string> out;
    // The cast lets a const method go through the driver to its device; the calls are only read.
    for (const auto& call : const_cast<NotificationsTest*>(this)->driver.Platform().GetDevice().Calls())
      out.push_back(call.method);
    return out;
  }
  // The requests that reached the plug-in.
  std::vector<nlohmann::json> Sent() const {
    std::vector<nlohmann::json> out;
    // Only initNotification carries a request, as JSON in its second argument. Text that is not
    // valid JSON makes parse throw, which fails the test.
    for (const auto& call : const_cast<NotificationsTest*>(this)->driver.Platform().GetDevice().Calls())
      if (call.method == "initNotification") out.push_back(nlohmann::json::parse(call.args.at(1)));
    return out;
  }
  // Sends nothing itself: the request goes out after the component's own delay, or at once when a
  // test calls Build.
  NotificationBuilder* Place(int64_t minutes, int64_t repeat,
                             std::vector<NotificationBuilder::LocalizedNotify> texts) {
    Object* object = Object::Create("Notify", World::Get().ActiveScene());
    auto* builder = object->AddComponent<NotificationBuilder>();
    builder->info.id = 7;
    // Minutes of the day, unlike the request's field of the same name: 90 stands for 01:30.
    builder->info.targetTime = minutes;
    builder->info.repeatRate = repeat;
    builder->localizedText = std::move(texts);
    return builder;
  }
};

TEST_F(NotificationsTest, TheRequestIsOrderedCompactJsonWithItsTextsEscaped) {
  NativeNotifications::Builder request(12, "Good \"night\"", "line\none");
  request.TargetTime(5);
  ASSERT_TRUE(request.Build());
  // Compared as text and not as parsed JSON, so the order of the keys and the missing spaces count
  // too. In the raw strings the backslashes are real characters, just as they stand in the JSON.
  EXPECT_EQ(request.ToJson(),
            R"({"id":12,"title":"Good \"night\"","message":"line\none","targetTime":5,"repeatRate":0,)"
            R"("intentInfo":"","sound":1,"visibleIcon":1,"url":"","backgroundName":"qiv_style_1",)"
            R"("smallIconName":"ic_notify_small_gamepad","styleName":"qiv_notification_default"})");
  const std::string lines = platform::ReadWholeFile(file).value_or("");
  EXPECT_NE(lines.find("initNotification {\"id\":12"), std::string::npos) << lines;
}

TEST_F(NotificationsTest, TheFirstRequestCancelsObsoleteOnesOnceEvenWhenRefused) {
  NativeNotifications::Builder refused(3, "t", "m");
  EXPECT_FALSE(refused.Build());
  EXPECT_EQ(
      driver.LogLines("NativeNotifications: Unable to build a notification without target time.").size(), 1u);
  NativeNotifications::Builder sent(4, "t", "m");
  sent.DelaySeconds(60);
  EXPECT_TRUE(sent.Build());
  // Two requests, one of them refused, lead to a single cancel call, and it comes before the only
  // request sent.
  EXPECT_EQ(Methods(), (std::vector<std::string>{"cancelObsoleteNotifications", "initNotification"}));
  // DelaySeconds counts from the clock, which still stands at zero: 60 * 1000 = 60 000.
  EXPECT_EQ(Sent().at(0)["targetTime"], 60'000);
}

TEST_F(NotificationsTest, AFailedPluginCallSwitchesTheBridgeOffSilently) {
  // An empty registry knows no plug-in, so the first request fails and logs one error.
  platform::PluginRegistry missing;
  driver.Platform().GetDevice().Plugins() = missing;
  NativeNotifications::Builder first(1, "t", "m");
  first.TargetTime(5);
  EXPECT_FALSE(first.Build());
  const size_t errors = driver.LogLines("NativeNotifications: Exeption in method").size();
  EXPECT_EQ(errors, 1u);
  // Taken after the failure, as the failed attempt may itself be recorded. The second request has
  // a valid time, so only the earlier failure can stop it.
  const size_t calls = Methods().size();
  NativeNotifications::Builder second(2, "t", "m");
  second.TargetTime(5);
  EXPECT_FALSE(second.Build());
  EXPECT_EQ(Methods().size(), calls) << "nothing more is sent";
  EXPECT_EQ(driver.LogLines("NativeNotifications: Exeption in method").size(), errors) << "nor logged";
}

TEST_F(NotificationsTest, TheComponentSchedulesTomorrowAtItsMinutesAfterThreeSeconds) {
  NotificationBuilder* builder = Place(90, 0, {{10, "Night", "Sleep well"}});
  // Stops half a second short of the delay, and the next second goes past it: 2.5 s and then 3.5 s
  // for a delay of three.
  driver.Seconds(NotificationBuilder::kBuildDelay - 0.5);
  EXPECT_TRUE(Sent().empty());
  driver.Seconds(1);
  ASSERT_EQ(Sent().size(), 1u);
  // 86 400 000 + 90 * 60 000 = 91 800 000. The time counts from midnight, so the seconds already
  // run do not shift it.
  EXPECT_EQ(Sent()[0]["targetTime"], kDay + 90 * kMinute) << "01:30 tomorrow";
  EXPECT_EQ(Sent()[0]["title"], "Night");
  // Had the first request written its milliseconds back into info.targetTime, this second one
  // would read them as minutes and come out far later.
  builder->Build();
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[1]["targetTime"], kDay + 90 * kMinute) << "the scene's minutes are kept";
}

TEST_F(NotificationsTest, TheTextFollowsTheDeviceLanguageThenEnglishThenTheFirst) {
  struct Case {
    const char* device_language;
    std::vector<NotificationBuilder::LocalizedNotify> texts;
    const char* title;
  };
  // In the first row English comes first, so the Russian title proves a match by language and not
  // by place. The second lacks Russian and holds English in second place; the third has neither.
  const Case cases[] = {
      {"ru", {{10, "en", ""}, {static_cast<int>(Languages::Language::Russian), "ru", ""}}, "ru"},
      {"ru", {{15, "de", ""}, {10, "en", ""}}, "en"},
      {"ru", {{15, "de", ""}, {14, "fr", ""}}, "de"},
  };
  for (const Case& c : cases) {
    driver.Platform().GetDevice().GetFacts().language = c.device_language;
    // Requests add up over the rows. No frames run here, so the components placed cannot send on
    // their own delay and disturb the count.
    const size_t before = Sent().size();
    Place(0, 0, c.texts)->Build();
    ASSERT_EQ(Sent().size(), before + 1) << c.title;
    EXPECT_EQ(Sent().back()["title"], c.title);
  }
  Place(0, 0, {})->Build();
  EXPECT_EQ(driver.LogLines("NotificationBuilder: localized text for not found.").size(), 1u);
}

TEST_F(NotificationsTest, ARepeatingNotificationIsSentOncePerInstallationAndMarkedOnlyWhenSent) {
  // A repeat rate above zero brings in the mark in the settings; with rate 0, as in the test of
  // tomorrow's time, a second Build sends again.
  NotificationBuilder* builder = Place(60, kDay, {{10, "Night", ""}});
  builder->Build();
  builder->Build();
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(driver.Platform().GetSettings().GetString("BuildNotify_7"), "1");

  platform::PluginRegistry missing;
  driver.Platform().GetDevice().Plugins() = missing;
  NotificationBuilder* failing = Place(60, kDay, {{10, "Night", ""}});
  // A new id means a new key; under id 7 the mark left by the first half would already stop the
  // request.
  failing->info.id = 8;
  failing->Build();
  EXPECT_FALSE(driver.Platform().GetSettings().HasKey("BuildNotify_8"))
      << "a failed request is tried again next start";
}

}  // namespace
}  // namespace engine
