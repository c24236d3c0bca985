/*
 * Checks the simulated platform, whose clock the tests step by hand with WaitForNextFrame. Audio
 * demand, web delays and timeouts are measured against that clock, so an hour of game time needs
 * no hour of waiting. Input, web answers and device facts are fed in by the test, and the platform
 * records what was asked of it. Settings go to a real temporary folder that belongs to the fixture
 * and outlives the platforms made in the test bodies.
 */
#include "platform/simulated/simulated_platform.h"

#include <gtest/gtest.h>

#include "platform/temp_folder.h"

namespace platform {
namespace {

class SimulatedPlatformTest : public ::testing::Test {
 protected:
  // Two platforms made from these options within one test share the same folder, which is how the
  // settings test finds its saved value again.
  SimulatedPlatform::Options Options() {
    SimulatedPlatform::Options options;
    options.data_folder = folder_.Path();
    return options;
  }
  TempFolder folder_;
};

TEST_F(SimulatedPlatformTest, ClockStepsExactlyOneFrameWithoutDrift) {
  auto options = Options();
  options.frames_per_second = 30;
  options.start_unix_millis = 1'700'000'000'000;
  SimulatedPlatform platform(options);
  Clock& clock = platform.GetClock();
  EXPECT_EQ(clock.RealSeconds(), 0.0);
  clock.WaitForNextFrame();
  EXPECT_DOUBLE_EQ(clock.RealSeconds(), 1.0 / 30);
  // Starts at 1 because one frame has already passed, which makes 30 * 3600 = 108000 frames in
  // all. The comparison below is exact, so rounding errors of 1/30 must not add up over them.
  for (int i = 1; i < 30 * 3600; ++i) clock.WaitForNextFrame();
  EXPECT_EQ(clock.RealSeconds(), 3600.0);
  EXPECT_EQ(clock.UnixMillis(), 1'700'000'000'000 + 3'600'000);
}

TEST_F(SimulatedPlatformTest, InputArrivesInOrderOnce) {
  SimulatedPlatform platform(Options());
  platform.GetInput().Push({.type = InputEvent::Type::PointerDown, .x = 10, .y = 20});
  platform.GetInput().Push({.type = InputEvent::Type::KeyDown, .key = Key::Back});
  std::vector<InputEvent> events;
  platform.GetInput().Poll(events);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, InputEvent::Type::PointerDown);
  EXPECT_EQ(events[1].key, Key::Back);
  // Cleared so that the check below speaks of the second Poll alone.
  events.clear();
  platform.GetInput().Poll(events);
  EXPECT_TRUE(events.empty());
}

TEST_F(SimulatedPlatformTest, AudioIsSilentByDefaultAndPacedByTheClockWhenRecording) {
  EXPECT_FALSE(SimulatedPlatform(Options()).GetAudio().Available());
  auto options = Options();
  options.record_audio = true;
  options.sample_rate = 48000;
  SimulatedPlatform platform(options);
  auto& audio = platform.GetAudio();
  ASSERT_TRUE(audio.Available());
  std::vector<float> block;
  size_t total = 0;
  for (int frame = 0; frame < 120; ++frame) {
    // The last of the 120 requests comes at 119/60 s. With 60 ms kept ahead, the total is 95200 +
    // 2880 = 98080 frames, the same as 2880 at first and 800 for each of the 119 later frames.
    const size_t wanted = audio.FramesWanted();
    block.assign(wanted * 2, 0.5f);
    audio.Submit(block.data(), wanted);
    total += wanted;
    platform.GetClock().WaitForNextFrame();
  }
  // Two seconds played, and the queue kept 60 ms ahead of the last frame.
  EXPECT_EQ(total, static_cast<size_t>((119.0 / 60 + 0.06) * 48000));
  EXPECT_EQ(audio.Samples().size(), total * 2);
  // One more frame has passed since the last Submit, and 48000 / 60 = 800 frames were played in
  // it.
  EXPECT_EQ(audio.FramesWanted(), 800u);
}

TEST_F(SimulatedPlatformTest, WebAnswersAfterDelayAndStallsTimeOut) {
  SimulatedPlatform platform(Options());
  auto& web = platform.GetWeb();
  web.SetAnswer(
      "https://a/news",
      {.status = 200, .headers = {{"content-type", "text/plain"}}, .body = "hello", .delay_seconds = 0.5});
  web.SetAnswer("https://a/stall", {.stall = true});
  auto news = web.Get({.url = "https://a/news"});
  auto stall = web.Get({.url = "https://a/stall", .timeout_seconds = 2});
  auto unknown = web.Get({.url = "https://a/none"});
  auto plain = web.Get({.url = "http://a/news"});

  EXPECT_FALSE(web.Poll(news).done);
  // Thirty frames at the default 60 per second are 0.5 s, so an answer must be there as soon as
  // its delay is reached.
  for (int i = 0; i < 30; ++i) platform.GetClock().WaitForNextFrame();
  auto got = web.Poll(news);
  ASSERT_TRUE(got.done && got.ok);
  EXPECT_EQ(got.status, 200);
  EXPECT_EQ(got.body, "hello");
  EXPECT_EQ(got.headers.at("content-type"), "text/plain");
  EXPECT_EQ(got.progress, 1.0f);

  EXPECT_FALSE(web.Poll(stall).done);
  // Ninety more frames bring the request to 2 s, its own timeout. A stalled one then ends as done
  // but not ok, with an error text.
  for (int i = 0; i < 90; ++i) platform.GetClock().WaitForNextFrame();
  auto stalled = web.Poll(stall);
  EXPECT_TRUE(stalled.done && !stalled.ok);
  EXPECT_FALSE(stalled.error.empty());

  // An address with no answer set is not ok, and neither is the http form of an address that was
  // set only for https.
  EXPECT_FALSE(web.Poll(unknown).ok);
  EXPECT_FALSE(web.Poll(plain).ok);
  // Aborting also takes back a finished answer: the same handle is no longer ok.
  web.Abort(news);
  EXPECT_FALSE(web.Poll(news).ok);
  // Requests that failed are counted too.
  EXPECT_EQ(web.Requested().size(), 4u);
}

TEST_F(SimulatedPlatformTest, DeviceRecordsWhatTheGameAsked) {
  SimulatedPlatform platform(Options());
  auto& device = platform.GetDevice();
  // GetFacts gives access to the device's own facts, so a change here shows in the queries that
  // follow.
  device.GetFacts().platform_name = "android";
  device.GetFacts().language = "ru";
  EXPECT_TRUE(device.IsMobile());
  EXPECT_EQ(device.LanguageCode(), "ru");
  EXPECT_TRUE(device.OpenUrl("market://details?id=lamplight"));
  // A file address is refused, and the list below shows that a refused address is not recorded.
  EXPECT_FALSE(device.OpenUrl("file:///etc/passwd"));
  EXPECT_EQ(device.OpenedUrls(), std::vector<std::string>{"market://details?id=lamplight"});
  device.Plugins().RegisterPlugin("Rate", "Ask",
                                  [](const std::vector<std::string>&) { return std::string("yes"); });
  bool ok = false;
  EXPECT_EQ(device.CallStatic("Rate", "Ask", {"now"}, ok), "yes");
  EXPECT_TRUE(ok);
  // A call to an unregistered plugin sets `ok` to false but is still recorded, hence two entries
  // in Calls.
  device.CallStatic("Nope", "Ask", {}, ok);
  EXPECT_FALSE(ok);
  ASSERT_EQ(device.Calls().size(), 2u);
  EXPECT_EQ(device.Calls()[0].args, std::vector<std::string>{"now"});
}

TEST_F(SimulatedPlatformTest, SettingsPersistInTheDataFolder) {
  {
    // This platform is gone before the second one opens the folder, so the value read there must
    // come from what Save wrote.
    SimulatedPlatform platform(Options());
    platform.GetSettings().SetInt("stars", 4);
    ASSERT_TRUE(platform.GetSettings().Save());
  }
  SimulatedPlatform platform(Options());
  EXPECT_EQ(platform.GetSettings().GetInt("stars"), 4);
  EXPECT_EQ(platform.GetScreen(), nullptr);
}


TEST_F(SimulatedPlatformTest, OffscreenContextIsMadeOnDemandAndRemadeForANewSize) {
  SimulatedPlatform platform(Options());
  GraphicsContext* small = platform.GetOffscreen(64, 32);
  if (!small) GTEST_SKIP() << "no GL driver here";
  EXPECT_EQ(small->Width(), 64);
  // Asking again for the same size must give the same context, not a new one.
  EXPECT_EQ(platform.GetOffscreen(64, 32), small);
  // From here on the test uses only `big`; a pointer got for an earlier size should not be relied
  // on after asking for another.
  GraphicsContext* big = platform.GetOffscreen(128, 96);
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->Height(), 96);
}

}  // namespace
}  // namespace platform
