#include "framework/services/next_frame_call.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/time.h"
#include "framework/framework_driver.h"

namespace engine {
namespace {

struct NextFrameCallTest : ::testing::Test {
  testing::FrameworkDriver driver;
  static inline std::vector<uint64_t> frames;  // the frame in which each call ran
  static void Note() { frames.push_back(Time::FrameCount()); }
  static void NoteAndQueueAgain() {
    Note();
    NextFrameCall::AddOneTimeCall(&NoteAndQueueAgain);
  }
  void SetUp() override { frames.clear(); }
};

TEST_F(NextFrameCallTest, EqualOneTimeCallsCoalesceAndACallThatQueuesItselfRunsOncePerFrame) {
  NextFrameCall::AddOneTimeCall(&NoteAndQueueAgain);
  NextFrameCall::AddOneTimeCall(&NoteAndQueueAgain);
  EXPECT_TRUE(NextFrameCall::Contains(&NoteAndQueueAgain));
  driver.Frames(3);
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[1], frames[0] + 1);
  EXPECT_EQ(frames[2], frames[1] + 1);
}

TEST_F(NextFrameCallTest, AThrowingActionIsLoggedAndTheRestOfThePassRuns) {
  std::vector<int> ran;
  NextFrameCall::Add([&] { ran.push_back(1); });
  NextFrameCall::Add([] { throw std::runtime_error("spilt milk"); });
  NextFrameCall::Add([&] { ran.push_back(3); });
  driver.Frame();
  EXPECT_EQ(ran, (std::vector<int>{1, 3}));
  EXPECT_EQ(driver.LogLines("NextFramecall runtime_error - spilt milk").size(), 1u);
}

TEST_F(NextFrameCallTest, AnEmptyActionIsRefusedWithAnErrorLine) {
  NextFrameCall::Add(Action());
  NextFrameCall::AddOneTimeCall(nullptr);
  EXPECT_EQ(driver.LogLines("NextFrameCall Add empty Action").size(), 2u);
  EXPECT_EQ(NextFrameCall::Agent(), nullptr);  // nothing was queued, so nothing was made
}

TEST_F(NextFrameCallTest, AnActionFromAnotherThreadWaitsForTheMainThreadToMakeTheAgent) {
  std::atomic<int> ran{0};
  std::thread([&] { NextFrameCall::Add([&] { ++ran; }); }).join();
  driver.Frames(2);
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(driver.LogLines("NextFrameCall runtime_error").size(), 1u);
  NextFrameCall::CheckAgent();
  driver.Frame();
  EXPECT_EQ(ran, 1);
}

TEST_F(NextFrameCallTest, ManyThreadsQueueWithoutLosingAnAction) {
  constexpr int kThreads = 4, kEach = 250;
  NextFrameCall::CheckAgent();
  int ran = 0;  // touched by the main thread only, inside the passes
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < kEach; ++i) NextFrameCall::Add([&] { ++ran; });
    });
  for (int f = 0; f < 20; ++f) driver.Frame();  // passes run while the threads queue
  for (auto& t : threads) t.join();
  driver.Frame();
  EXPECT_EQ(ran, kThreads * kEach);
}

TEST_F(NextFrameCallTest, SavesQueuedInOneFrameWriteTheStoreOnTheNext) {
  driver.Frame();
  driver.Platform().GetSettings().SetInt("TutorialStep", 3);
  NextFrameCall::SavePrefs();
  NextFrameCall::SavePrefs();
  driver.Frame();
  platform::RecordingLogSink quiet;
  platform::FileSettingsStore reread(driver.Platform().GetFiles().DataFolder() + "/settings.json", quiet);
  EXPECT_EQ(reread.GetInt("TutorialStep"), 3);
}

}  // namespace
}  // namespace engine
