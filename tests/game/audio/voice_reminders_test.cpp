/*
 * Drives the voice reminders on a stepped frame loop and checks when a line starts, which line is
 * chosen and what ends it. The fixture registers clips of known length and makes a scene for the
 * reminders to run in. The inherited list `began` collects the clips that have started, and
 * `Starts` turns its entries into seconds since `start`. Tests that run several cases empty
 * `began` between them. The destructor stops both kinds of reminder, so a test may end while one
 * is still looping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/sound/audio_controller.h"
#include "content/sound/sound_fixture.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/audio/audio_utils.h"
#include "game/audio/sound_presets.h"

namespace engine {
namespace {

constexpr double kFrame = testing::FrameworkDriver::kFrame;
constexpr double kLine = 1;  // seconds of each voice line here

struct VoiceRemindersTest : testing::SoundTest {
  VoiceRemindersTest() {
    for (const char* name : {"m-4", "m-5", "m-6", "m-7", "m-9"}) AddClip(name, kLine);
    // These two last 3 seconds and the others 1, so the length checked in the final phrase test
    // cannot come from one of the other clips.
    AddClip("m-22", 3);
    AddClip("m-62", 3);
    scene = World::Get().CreateScene("Kitchen");
    World::Get().SetActiveScene(scene);
    driver.Frames(2);
    start = Time::RealNow();
  }
  ~VoiceRemindersTest() override {
    SoundPresets::StopLigtsOffReminder();
    AudioUtils::StopRemind();
  }
  // The new scene becomes active before the old one is unloaded, so there is an active scene
  // throughout. Don't use `scene` after this call.
  void LeaveScene() {
    Scene* map = World::Get().CreateScene("SceneLocations");
    World::Get().SetActiveScene(map);
    World::Get().UnloadScene(*scene);
  }
  // Seconds from the start at which each clip began.
  std::vector<double> Starts(const std::string& clip) const {
    std::vector<double> out;
    for (const auto& b : began)
      if (b.clip == clip) out.push_back(b.at - start);
    return out;
  }
  static void ExpectTimes(const std::vector<double>& got, const std::vector<double>& want) {
    // More starts than expected are accepted, since a looping reminder may go on. With fewer, the
    // assertion leaves this helper before the loop can read past the end of `got`.
    ASSERT_GE(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 6 * kFrame) << "line " << i;
  }
  Scene* scene = nullptr;
  double start = 0;
};

TEST_F(VoiceRemindersTest, LoopingLightsOffLineKeepsItsStartDelayAndInterval) {
  struct Case {
    float start_delay, interval;
    // With delay 2 and interval 10 the first line runs from 2 to 3, a pause of 8 and the delay of
    // 2 follow, and the next starts at 13. With delay 12 there is no pause, so the start at 12 is
    // followed by one at 25.
    std::vector<double> want;
  };
  // The second pause is interval - start_delay after the line; a negative one is no pause, so the
  // start delay alone separates the lines.
  for (const Case& c : {Case{2, 10, {2, 2 + kLine + 10, 2 + 2 * (kLine + 10)}},
                        Case{10, 10, {10, 10 + kLine + 10}}, Case{12, 10, {12, 12 + kLine + 12}}}) {
    SCOPED_TRACE(c.start_delay);
    began.clear();
    start = Time::RealNow();
    SoundPresets::PlayLightsOffReminder(c.start_delay, c.interval);
    driver.Seconds(c.want.back() + 0.5);
    ExpectTimes(Starts("m-5"), c.want);
    EXPECT_EQ(began.front().group, "VOICE");
    SoundPresets::StopLigtsOffReminder();
    driver.Frames(2);
  }
}

TEST_F(VoiceRemindersTest, ConditionalLightsOffLineIsClampedToTheTable) {
  struct Case {
    int first;
    const char* line;
  };
  // Index 2 is inside the table and gets its own line; 7 falls back to the last line and -1 to the
  // first.
  for (const Case& c : {Case{7, "m-7"}, Case{-1, "m-4"}, Case{2, "m-6"}}) {
    began.clear();
    SoundPresets::PlayLightsOffReminder([] { return true; }, 0.5f, 2, c.first);
    // The line starts at 0.5 and would end at 1.5, so it is still speaking here and the stop below
    // has to cut it off.
    driver.Seconds(1);
    ASSERT_EQ(began.size(), 1u) << c.first;
    EXPECT_EQ(began[0].clip, c.line);
    SoundPresets::StopLigtsOffReminder();
    EXPECT_FALSE(AudioController::IsSoundPlaying(c.line, StreamGroup::VOICE));
  }
}

TEST_F(VoiceRemindersTest, ConditionIsAskedEachFrameButNeverShortensThePause) {
  bool idle = false;
  AudioUtils::Remind("m-9", 1, 5, [&] { return idle; });
  driver.Seconds(3);
  EXPECT_TRUE(began.empty());
  // The start delay of 1 second is long over, so the line starts on the first frame that finds the
  // condition true.
  idle = true;
  driver.Frame();
  ExpectTimes(Starts("m-9"), {3});
  // False while it speaks, true again in the pause: the next line still waits the whole pause.
  idle = false;
  driver.Seconds(kLine + 1);
  idle = true;
  // The line ended at 4 and the condition holds again from 5, yet the next start is at 9, which is
  // 3 + 1 + 5.
  driver.Seconds(5);
  ExpectTimes(Starts("m-9"), {3, 3 + kLine + 5});
}

TEST_F(VoiceRemindersTest, ASecondReminderReplacesTheFirst) {
  AudioUtils::Remind("m-4", 0, 1, [] { return true; });
  // Half a second leaves the first line unfinished, so the replacement has to silence it as well
  // as end its repeats.
  driver.Seconds(0.5);
  AudioUtils::Remind("m-6", 0, 1, [] { return true; });
  driver.Seconds(6);
  EXPECT_EQ(Starts("m-4").size(), 1u);
  EXPECT_FALSE(AudioController::IsSoundPlaying("m-4", StreamGroup::VOICE));
  EXPECT_GE(Starts("m-6").size(), 2u);
}

TEST_F(VoiceRemindersTest, LeavingTheSceneEndsItsRemindersAndTheirStopsDoNothingLater) {
  AudioUtils::Remind("m-9", 2, 2, [] { return true; });
  SoundPresets::PlayLightsOffReminder([] { return true; }, 2, 2, 0);
  // Both reminders wait 2 seconds, so the scene goes away before either has spoken.
  driver.Seconds(1);
  LeaveScene();
  driver.Seconds(10);
  EXPECT_TRUE(began.empty());
  AudioUtils::StopRemind();
  SoundPresets::StopLigtsOffReminder();
  driver.Frame();
}

TEST_F(VoiceRemindersTest, FinalPhraseAnswersTheLengthOfTheLineItChose) {
  std::vector<std::string> chosen;
  for (int i = 0; i < 12; ++i) {
    began.clear();
    EXPECT_NEAR(SoundPresets::PlaySceneFinalPhrase(), 3, 1e-3);
    driver.Frame();
    ASSERT_EQ(began.size(), 1u);
    EXPECT_EQ(began[0].group, "VOICE");
    chosen.push_back(began[0].clip);
    AudioController::Release(StreamGroup::VOICE);
  }
  // If both lines were equally likely on every pick, twelve picks would miss one of them about
  // once in 2048 runs.
  EXPECT_NE(std::find(chosen.begin(), chosen.end(), "m-22"), chosen.end());
  EXPECT_NE(std::find(chosen.begin(), chosen.end(), "m-62"), chosen.end());
}

}  // namespace
}  // namespace engine
