/*
 * Checks small helpers for stored dates, enum names, rates of change, shuffled lists and list text
 * against worked values. The date tests share the driver's clock and settings store: a date goes
 * into the settings, the clock moves on, and HasTimePassed compares the two. The other helpers are
 * called directly, though the shuffled lists need a live driver because it seeds their randomness.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "framework/ads/ad_type_flags.h"
#include "framework/framework_driver.h"
#include "framework/utility/enum_names.h"
#include "framework/utility/list_text.h"
#include "framework/utility/random_list.h"
#include "framework/utility/rate_of_change.h"
#include "framework/utility/stored_date.h"

namespace engine {
namespace {

// 24 * 60 * 60 * 1000 milliseconds.
constexpr int64_t kDayMillis = 86'400'000;

struct StoredDateTest : ::testing::Test {
  testing::FrameworkDriver driver;
  // A reference into the driver, so the driver has to stay declared above it.
  platform::SettingsStore& settings = driver.Platform().GetSettings();
  int64_t Now() { return driver.Platform().GetClock().UnixMillis(); }
};

TEST_F(StoredDateTest, ADateIsStoredAsNegativeTicksOfLocalTime) {
  Utils::SetCurrentTimeToPref("dateVersLastCheck");  // the clock starts at 1970-01-01 00:00
  // 1970 begins 621355968000000000 ticks of 100 ns after the start of year 1. Setting bit 63
  // subtracts 2^63 in signed form: 621355968000000000 - 9223372036854775808 gives this number.
  EXPECT_EQ(settings.GetString("dateVersLastCheck"), "-8602016068854775808");
}

TEST_F(StoredDateTest, HasTimePassedComparesNowWithTheStoredTimeAndTheDelay) {
  // The clock is now about ten seconds into 1970, so the cases that go back a day or two store
  // dates before the Unix epoch. Their tick counts stay positive, being counted from year 1.
  driver.Seconds(10);
  const int64_t now = Now();
  // The work is done on unsigned values so that shifting into and masking bit 63 is well defined.
  auto utc_form = [](int64_t millis) {  // bit 62 instead of bit 63
    return static_cast<int64_t>((static_cast<uint64_t>(Utils::ToStoredDate(millis)) & ~(uint64_t{1} << 63)) |
                                (uint64_t{1} << 62));
  };
  struct Case {
    const char* what;
    std::string stored;  // empty: the key is not written
    double days;
    bool def_val, expected;
  };
  // The two day-old rows sit on either side of the one-day delay: one is 1 ms past it, the other
  // 1000 ms short. The default decides the result when the key is missing, as the first two rows
  // show.
  const std::vector<Case> cases = {
      {"never written", "", 0, true, true},
      {"never written, default false", "", 0, false, false},
      {"not a number", "abc", 0, false, false},
      {"beyond the last date", "3155378976000000000", 0, false, false},
      {"a day ago, delay one day", std::to_string(Utils::ToStoredDate(now - kDayMillis - 1)), 1, false, true},
      {"almost a day ago", std::to_string(Utils::ToStoredDate(now - kDayMillis + 1000)), 1, true, false},
      {"UTC form, two days ago", std::to_string(utc_form(now - 2 * kDayMillis)), 1, false, true},
  };
  for (const Case& c : cases) {
    // Without this a row with no stored text would read the value left by the row before it.
    settings.DeleteKey("LastPageAdTaregetUpdaeTime");
    if (!c.stored.empty()) settings.SetString("LastPageAdTaregetUpdaeTime", c.stored);
    EXPECT_EQ(Utils::HasTimePassed("LastPageAdTaregetUpdaeTime", c.days, c.def_val), c.expected) << c.what;
  }
}

TEST_F(StoredDateTest, ADateJustStoredHasPassedWithNoDelayOnceTheClockMoves) {
  Utils::SetCurrentTimeToPref("MainManifestLastTime");
  // The stored time and the present are the same instant, and equality does not count as passed.
  // One frame is enough to change that.
  EXPECT_FALSE(Utils::HasTimePassed("MainManifestLastTime", 0.0));
  driver.Frame();
  EXPECT_TRUE(Utils::HasTimePassed("MainManifestLastTime", 0.0));
}

TEST(EnumNamesTest, ToEnumReadsNamesInAnyCaseAndNumbersAndFallsBack) {
  struct Case {
    const char* text;
    AdTypeFlags expected;
  };
  // Small is also the fallback passed to ToEnum, so text that matches nothing, such as Carrots or
  // the empty string, is expected to give it.
  for (const Case& c : std::vector<Case>{{"interstitial", AdTypeFlags::Interstitial},
                                         {"NATIVE", AdTypeFlags::Native},
                                         {"4", AdTypeFlags::Rewarded},
                                         {"3", AdTypeFlags::Small},
                                         {"Carrots", AdTypeFlags::Small},
                                         {"", AdTypeFlags::Small}}) {
    EXPECT_EQ(Utils::ToEnum(c.text, AdTypeFlags::Small), c.expected) << c.text;
  }
  std::set<std::string> names;
  Utils::Add(names, AdTypeFlags::Rewarded);
  EXPECT_EQ(names, (std::set<std::string>{"Rewarded"}));
}

TEST(RateOfChangeTest, IsTheDistanceOverTheDurationAndZeroWithoutDuration) {
  EXPECT_FLOAT_EQ(Utils::CalcMultiplier(0, 1, 0.5f), 2);
  // The sign is dropped: |0.25 - 1| / 0.5 = 1.5.
  EXPECT_FLOAT_EQ(Utils::CalcMultiplier(1, 0.25f, 0.5f), 1.5f);
  // A zero duration gives 0 instead of a division by zero.
  EXPECT_EQ(Utils::CalcMultiplier(0, 1, 0), 0);
  // The vector form uses the length: (3, 4, 0) is 5 long, and 5 / 2 = 2.5.
  EXPECT_FLOAT_EQ(Utils::CalcMultiplier(glm::vec3(0), glm::vec3(3, 4, 0), 2), 2.5f);
  EXPECT_EQ(Utils::CalcMultiplier(glm::vec3(0), glm::vec3(1), 0), 0);
}

TEST(RandomListTest, EachCycleHandsOutEveryItemOnce) {
  testing::FrameworkDriver driver;  // seeds the run's randomness
  RandomList<int> one({7});
  for (int i = 0; i < 3; ++i) EXPECT_EQ(one.Get(), 7);
  RandomList<int> three({1, 2, 3});
  for (int cycle = 0; cycle < 4; ++cycle) {
    // Three calls make exactly one cycle of a three-item list. The order within it is random, so
    // the values are sorted before comparing.
    std::vector<int> seen = {three.Get(), three.Get(), three.Get()};
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3})) << cycle;
  }
  // An empty list hands out a default value, which is 0 for int.
  EXPECT_EQ(RandomList<int>().Get(), 0);
}

TEST(RandomListTest, AGrowthByOneKeepsTheOrderAndByTwoShufflesAgain) {
  testing::FrameworkDriver driver;
  RandomList<int> list({1, 2, 3, 4, 5, 6, 7, 8});
  list.Get();  // shuffles
  const std::vector<int> order = list.Items();
  list.Add(9);
  list.Get();
  // Compares just the first eight of the nine items: adding one item must not disturb those
  // already shuffled.
  EXPECT_TRUE(std::equal(order.begin(), order.end(), list.Items().begin()));
  list.Add(10);
  list.Add(11);
  list.ForceShuffle();
  // Taken after ForceShuffle and before Get, so the difference checked below arises during Get. By
  // chance alone, a uniform shuffle of 11 items repeats an order once in 39,916,800 times.
  const std::vector<int> before = list.Items();
  list.Get();
  EXPECT_NE(list.Items(), before);  // 11 items: the chance of the same order is negligible
  // The new cycle began at 0 and one item has been handed out.
  EXPECT_EQ(list.Index(), 1);
}

TEST(ListTextTest, ShowsTheLengthAndOneLinePerElement) {
  EXPECT_EQ(Utils::ConvertToString(std::vector<int>{}), "Length = 0\n");
  // Each element line is the index, a colon, a tab, the value and a newline; the header counts the
  // elements.
  EXPECT_EQ(Utils::ConvertToString(std::vector<std::string>{"hare", "goat"}),
            "Length = 2\n0:\thare\n1:\tgoat\n");
  EXPECT_EQ(Utils::CopyAndAddToEnd(std::vector<int>{}, 3), (std::vector<int>{3}));
  EXPECT_EQ(Utils::CopyAndAddToEnd(std::vector<int>{1, 2}, 3), (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace engine
