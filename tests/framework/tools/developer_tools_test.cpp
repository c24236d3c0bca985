/*
 * Exercises the small framework tools: weighted picking, encryption, screenshots, delayed
 * destruction and the component that switches off obsolete objects. The picking tests and most
 * cipher tests call the tools directly. The others share a fixture whose driver advances frames,
 * because captures, countdowns and the switch-off need frames to happen. They judge the outcome by
 * the PNG files in the data folder, the log and the state of the objects.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "framework/framework_driver.h"
#include "framework/settings/qiv_settings.h"
#include "framework/tools/destroy_with_delay.h"
#include "framework/tools/encryption_tool.h"
#include "framework/tools/obsoleted_prefab_component.h"
#include "framework/tools/screen_shoot_taker.h"
#include "framework/tools/weighted_random.h"
#include "framework/utility/base64.h"

namespace engine {
namespace {

// 26 letters and 6 digits make 32 bytes, the key length of AES-256.
constexpr const char* kTestKey = "abcdefghijklmnopqrstuvwxyz012345";

struct PickCase {
  float needle;
  int index;
};

class WeightedPickTest : public ::testing::TestWithParam<PickCase> {};

TEST_P(WeightedPickTest, FindsTheFirstLookupNotBelowTheNeedle) {
  // The weights add up to 4, and the running sums 1, 2 and 4 divided by 4 give 0.25, 0.5 and 1.
  // The last lookup is therefore 1, the top of the needle's range.
  const std::vector<float> lookups = WeightedRandom::CalcLookups({1, 1, 2});
  EXPECT_EQ(lookups, (std::vector<float>{0.25f, 0.5f, 1}));
  EXPECT_EQ(WeightedRandom::binary_search(GetParam().needle, lookups), GetParam().index);
}

// A needle equal to a lookup belongs to that entry: 0.25 gives 0, while 0.3 gives 1. The case
// names use the position in the list, as expected indexes repeat and a test name may not contain a
// decimal point.
INSTANTIATE_TEST_SUITE_P(Needles, WeightedPickTest,
                         ::testing::Values(PickCase{0, 0}, PickCase{0.25f, 0}, PickCase{0.3f, 1},
                                           PickCase{0.5f, 1}, PickCase{0.75f, 2}, PickCase{1, 2}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(WeightedRandom, NeverAnswersPastTheEndAndHandlesShortLists) {
  // Sums that round to just below 1 leave a needle of 1 above every lookup.
  EXPECT_EQ(WeightedRandom::binary_search(1, {0.3f, 0.6f, 0.9999f}), 2);
  EXPECT_EQ(WeightedRandom::binary_search(1, {0.5f, 0.9999f}), 1);
  EXPECT_EQ(WeightedRandom::RandomW({5}), 0);
  // An empty list has no entry to pick, so the answer is -1 and a caller must check it before
  // indexing.
  EXPECT_EQ(WeightedRandom::RandomW({}), -1);
}

TEST(WeightedRandom, PicksFollowTheWeights) {
  std::vector<int> counts(3);
  // With 4000 picks the standard deviation of a share is about 0.007 to 0.008, so the tolerance of
  // 0.03 is roughly four deviations wide and a chance failure is rare.
  for (int i = 0; i < 4000; ++i) ++counts[WeightedRandom::RandomW({1, 1, 2})];
  EXPECT_NEAR(counts[0] / 4000.0, 0.25, 0.03);
  EXPECT_NEAR(counts[2] / 4000.0, 0.5, 0.03);
}

TEST(EncryptionTool, KeepsTheCiphersDataFormatAndRoundTrips) {
  EncryptionTool tool(kTestKey);
  EXPECT_EQ(tool.EncryptString("hello"), "ieoys1yqMaZdGop3ggD25A==");  // AES-256, ECB, PKCS#7, Base64
  EXPECT_EQ(tool.DecryptString("ieoys1yqMaZdGop3ggD25A=="), "hello");
  // Numbers go through the string cipher: the bytes of the int become Base64 text first, and that
  // text is encrypted. 42 is 2A 00 00 00, hence the string seen here when it is decrypted as text.
  EXPECT_EQ(tool.DecryptString(tool.EncryptInt(42)), "KgAAAA==");  // four little-endian bytes
  EXPECT_EQ(tool.DecryptInt(tool.EncryptInt(42)), 42);
  EXPECT_EQ(tool.DecryptInt(tool.EncryptInt(-7)), -7);
  EXPECT_EQ(tool.DecryptFloat(tool.EncryptFloat(2.5f)), 2.5f);
  EXPECT_EQ(tool.DecryptString(tool.EncryptString("Огонёк")), "Огонёк");
  EXPECT_EQ(tool.DecryptString(tool.EncryptString("")), "");
}

TEST(EncryptionTool, RefusesBadTextBadPaddingAndABadKey) {
  EncryptionTool tool(kTestKey);
  EXPECT_THROW(tool.DecryptString("not base64!"), std::invalid_argument);
  // The length is a multiple of four, but the padding sign stands before a data character, so the
  // text is refused.
  EXPECT_THROW(tool.DecryptString("ab=c"), std::invalid_argument);
  // Valid Base64 of one block that does not end in a padding the cipher wrote.
  EXPECT_THROW(tool.DecryptString(Utils::ToBase64(std::vector<uint8_t>(16, 0))), std::invalid_argument);
  EXPECT_THROW(tool.DecryptInt(tool.EncryptString("")), std::invalid_argument);
  // Construction and encryption stand in one expression, so the check holds whichever of the two
  // rejects the key.
  EXPECT_THROW(EncryptionTool("short").EncryptString("x"), std::invalid_argument);
  // Disposing ends the tool's use: a later call throws instead of encrypting with whatever is left
  // of the key.
  tool.Dispose();
  EXPECT_THROW(tool.EncryptString("x"), std::invalid_argument);
}

TEST(EncryptionTool, TakesItsKeyFromTheProjectSettings) {
  testing::FrameworkDriver driver;
  EXPECT_EQ(QIVSettings::Settings().encryption_key.size(), EncryptionTool::kKeyLength);
  EncryptionTool tool;
  // ECB takes no random start value, so equal keys would give equal text for the same input.
  // Different text therefore shows that the default key is not the test key.
  EXPECT_NE(tool.EncryptString("hello"), EncryptionTool(kTestKey).EncryptString("hello"));
  EXPECT_EQ(tool.DecryptInt(tool.EncryptInt(1234)), 1234);
}

struct ToolsTest : ::testing::Test {
  testing::FrameworkDriver driver;
  std::vector<std::string> Pictures() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(
             const_cast<testing::FrameworkDriver&>(driver).Platform().GetFiles().DataFolder()))
      if (entry.path().extension() == ".png") names.push_back(entry.path().filename().string());
    // The directory iterator promises no order, and the tests read the pictures by index.
    std::sort(names.begin(), names.end());
    return names;
  }
  // Starts a series and drives frames until canGetShot is true again. The limit of 20 frames lets
  // a stuck series fail the test instead of hanging it.
  void RunSeries(ScreenShootTaker& taker) {
    taker.TakeScreenShot(platform::Key::F12);
    for (int i = 0; i < 20 && !taker.canGetShot; ++i) driver.Frame();
  }
};

TEST_F(ToolsTest, ASeriesWithLockedShapesCapturesOnlyTheScreensShapeAndRestoresTheScreen) {
  Object::Create("Main Camera")->AddComponent<Camera>();
  Application::SetScreenSize(1920, 1080);
  auto taker = ScreenShootTaker::Create(platform::Key::F12, platform::Key::Enter, true);
  // Records the shutter calls: true when the series begins and false when it ends, once for the
  // whole series rather than for each picture.
  std::vector<bool> shutter;
  taker->OnScreenShutter = [&](bool on) { shutter.push_back(on); };
  taker->TakeScreenShot(platform::Key::F12);
  // The flag drops before the first call returns, so the calls below are ignored without a frame
  // in between.
  EXPECT_FALSE(taker->canGetShot);
  taker->TakeScreenShot(platform::Key::F12);  // a series is running: nothing more
  taker->TakeScreenShot(platform::Key::Enter);
  for (int i = 0; i < 20 && !taker->canGetShot; ++i) driver.Frame();

  // The platform's clock starts at 1970-01-01 00:00 on the simulated device.
  const std::vector<std::string> pictures = Pictures();
  // The screen's ratio is 1920 / 1080, about 1.778. 1280x720 and 2208x1242 share it and are
  // captured; 1366x1024 is about 1.334 and is one of the two sizes refused in the log.
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_TRUE(pictures[0].starts_with("Sccreenshot_") && pictures[0].ends_with("(1280x720).png"))
      << pictures[0];
  EXPECT_TRUE(pictures[1].ends_with("(2208x1242).png")) << pictures[1];
  EXPECT_EQ(driver.LogLines("is too different from the required").size(), 2u);
  EXPECT_EQ(
      driver.LogLines("The current aspect ratio[1.7777778] is too different from the required (1366x1024)")
          .size(),
      1u);
  EXPECT_EQ(shutter, (std::vector<bool>{true, false}));
  // Captures are made at other sizes than the screen's, so the old size must be back once the
  // series is over.
  EXPECT_EQ(Application::ScreenWidth(), 1920);
  EXPECT_EQ(Application::ScreenHeight(), 1080);
}

TEST_F(ToolsTest, APortraitScreenSwapsTheSizesAndTheSingleCaptureKeepsTheScreenSize) {
  Object::Create("Main Camera")->AddComponent<Camera>();
  Application::SetScreenSize(360, 640);
  auto taker = ScreenShootTaker::Create(platform::Key::F12, platform::Key::Enter, true);
  // On a 360x640 screen the sizes are turned to 720x1280 and 1024x1366. The first has the screen's
  // ratio of 0.5625; the second has about 0.75 and gives no picture.
  taker->resolutions = {{1280, 720, 1}, {1366, 1024, 2}};
  RunSeries(*taker);
  taker->TakeDefaultScreenShot(platform::Key::F12);  // not its key
  taker->TakeDefaultScreenShot(platform::Key::Enter);
  const std::vector<std::string> pictures = Pictures();
  ASSERT_EQ(pictures.size(), 2u);
  // The single capture was taken last but is listed first, because the list is sorted by name.
  EXPECT_TRUE(pictures[0].ends_with("(360x640).png")) << pictures[0];
  EXPECT_TRUE(pictures[1].ends_with("(720x1280).png")) << pictures[1];
}

TEST_F(ToolsTest, DestroyWithDelayWaitsItsSecondsEvenForAnInactiveObject) {
  Object* o = Object::Create("Spark");
  auto* d = o->AddComponent<DestroyWithDelay>();
  d->seconds = 1;
  driver.Seconds(2);
  // The Ref turns false once the object is destroyed, so it can still be asked when the raw
  // pointer o may no longer be used.
  Ref<Object> spark(o);
  EXPECT_TRUE(spark);  // nothing starts it by itself
  d->StartCountdown();
  o->SetActive(false);
  // 0.9 seconds stay below the delay of 1, and the next 0.2 bring the total to 1.1. The object is
  // inactive all the while, so the countdown cannot depend on its being active.
  driver.Seconds(0.9);
  EXPECT_TRUE(spark);
  driver.Seconds(0.2);
  EXPECT_FALSE(spark);
}

TEST_F(ToolsTest, AnObsoleteObjectSaysSoAndSwitchesOffAtItsFirstFrame) {
  Object* o = Object::Create("Old lamp");
  // The comment is read at the first frame and not when the component is added, so it can be set
  // after AddComponent().
  o->AddComponent<ObsoletedPrefabComponent>()->comment = "use the new lamp";
  EXPECT_TRUE(o->ActiveSelf());
  driver.Frame();
  EXPECT_FALSE(o->ActiveSelf());
  const std::string scene = World::Get().ActiveScene()->Name();
  EXPECT_EQ(
      driver.LogLines("Game object Old lamp on scene " + scene + " are obsoleted: use the new lamp").size(),
      1u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(ToolsTest, TheHotKeysStartTheirCapturesAndATakerWithoutASingleCaptureKeyWatchesNone) {
  Object::Create("Main Camera")->AddComponent<Camera>();
  Application::SetScreenSize(640, 360);
  // With no single-capture key this taker watches neither key, so even Space, its own series key,
  // makes no picture.
  auto idle = ScreenShootTaker::Create(platform::Key::Space, platform::Key::None, false);
  auto taker = ScreenShootTaker::Create(platform::Key::F12, platform::Key::Enter, true);
  taker->resolutions = {{1280, 720, 1}};
  // Sends a key-down event and drives six frames, so that one capture is over before the next key
  // arrives; a running series would ignore it.
  const auto press = [this](platform::Key key) {
    platform::InputEvent down;
    down.type = platform::InputEvent::Type::KeyDown;
    down.key = key;
    driver.Platform().GetInput().Push(down);
    driver.Frames(6);
  };
  press(platform::Key::Space);
  EXPECT_TRUE(Pictures().empty());
  press(platform::Key::F12);
  press(platform::Key::Enter);
  const std::vector<std::string> pictures = Pictures();
  // One picture from each key: F12 runs the series with its single listed size, and Enter captures
  // at the size of the screen.
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_TRUE(pictures[0].ends_with("(1280x720).png")) << pictures[0];
  EXPECT_TRUE(pictures[1].ends_with("(640x360).png")) << pictures[1];
}

}  // namespace
}  // namespace engine
