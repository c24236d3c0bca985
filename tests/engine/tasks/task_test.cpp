/*
 * Drives coroutine tasks frame by frame and checks when each resumes, how it ends and what
 * stopping does to it. Tasks are started on a component, which ties them to its object, and a
 * shared log of strings records the order in which their bodies ran. The last test leaves the host
 * out and steps a task directly.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/frame_driver.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

class Host : public Component {};

class TaskTest : public ::testing::Test {
 protected:
  // The driver is a member, so it is already built when the object and its component are made
  // here.
  void SetUp() override { host = Object::Create("host")->AddComponent<Host>(); }
  testing::FrameDriver driver;
  Host* host = nullptr;
  std::vector<std::string> log;
};

TEST_F(TaskTest, FirstStepRunsInsideStartAndZeroSecondsCostsAFrame) {
  // The lambda is kept in a local because a coroutine lambda reaches its captures through the
  // closure object, which has to outlive each resumption of the task.
  auto routine = [this]() -> Task {
    log.push_back("a");
    co_await Seconds(0);
    log.push_back("b");
  };
  host->StartTask(routine());
  EXPECT_EQ(log, std::vector<std::string>{"a"});
  driver.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(TaskTest, ScaledWaitsStandStillAtTimeScaleZeroButRealOnesGoOn) {
  // -1 marks a wait that has not ended, as no real clock reading here is negative.
  double scaled_done = -1, real_done = -1;
  auto scaled = [&]() -> Task {
    co_await Seconds(0.5);
    scaled_done = Time::RealNow();
  };
  auto real = [&]() -> Task {
    co_await RealSeconds(0.5);
    real_done = Time::RealNow();
  };
  Time::SetScale(0);
  host->StartTask(scaled());
  host->StartTask(real());
  driver.Frames(60);
  // A wait ends on a frame boundary, so it may run up to one frame past 0.5.
  EXPECT_NEAR(real_done, 0.5, 1.0 / 60 + 1e-6);
  EXPECT_LT(scaled_done, 0);
  Time::SetScale(1);
  driver.Frames(40);
  // About one second passed at scale zero, so the scaled half second ends near 1.5 on the real
  // clock. The 40 frames, about 0.67 s, leave room for it.
  EXPECT_GT(scaled_done, 1.4);
}

TEST_F(TaskTest, NestedTasksRunAtOnceAndOnlyWaitsTakeTime) {
  auto inner = [this]() -> Task {
    log.push_back("inner");
    co_await NextFrame();
    log.push_back("inner-end");
  };
  auto outer = [&, this]() -> Task {
    co_await inner();
    log.push_back("outer-end");
  };
  host->StartTask(outer());
  EXPECT_EQ(log, std::vector<std::string>{"inner"});
  driver.Frame();
  // Both the end of the inner task and the rest of the outer one run in a single frame; returning
  // to the awaiting task costs no extra frame.
  EXPECT_EQ(log, (std::vector<std::string>{"inner", "inner-end", "outer-end"}));
}

TEST_F(TaskTest, StopAllFromInsideRunsToTheNextWaitAndLaterTasksSurvive) {
  auto sibling = [this]() -> Task {
    for (;;) {
      co_await NextFrame();
      log.push_back("sibling");
    }
  };
  auto fresh = [this]() -> Task {
    for (;;) {
      co_await NextFrame();
      log.push_back("fresh");
    }
  };
  auto stopper = [&, this]() -> Task {
    co_await NextFrame();
    host->StopAllTasks();
    log.push_back("after-stop");
    host->StartTask(fresh());
    co_await NextFrame();
    log.push_back("never");
  };
  // The order matters: stopper resumes first in the next frame and stops sibling before sibling
  // has logged anything.
  host->StartTask(stopper());
  host->StartTask(sibling());
  driver.Frames(3);
  EXPECT_EQ(std::count(log.begin(), log.end(), "never"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "after-stop"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "sibling"), 0);
  // Frame 1 starts fresh, which runs at once to its first wait. It then logs in frames 2 and 3,
  // giving two entries from three frames.
  EXPECT_EQ(std::count(log.begin(), log.end(), "fresh"), 2);
}

TEST_F(TaskTest, AFailingTaskIsLoggedAndEndsAndSwitchingOffEndsTasks) {
  std::vector<std::string> errors;
  Log::AddListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  auto failing = []() -> Task {
    co_await NextFrame();
    throw std::runtime_error("boom");
  };
  int ticks = 0;
  auto ticking = [&]() -> Task {
    for (;;) {
      co_await NextFrame();
      ++ticks;
    }
  };
  host->StartTask(failing());
  host->StartTask(ticking());
  driver.Frames(2);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
  EXPECT_EQ(ticks, 2);
  host->GetObject().SetActive(false);
  host->GetObject().SetActive(true);
  driver.Frames(2);
  // Switching the object back on does not revive the task, so the count stays at 2.
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(TaskScheduler::Get().Count(), 0u);
}

TEST_F(TaskTest, EndOfFrameComesAfterTheUpdatesOfTheSameFrame) {
  auto routine = [this]() -> Task {
    co_await EndOfFrame();
    log.push_back("end-" + std::to_string(Time::FrameCount()));
    co_await EndOfFrame();
    log.push_back("end-" + std::to_string(Time::FrameCount()));
  };
  driver.Frame();
  host->StartTask(routine());
  driver.Frames(2);
  // Frame 1 ran before the task started, so the first wait ends in frame 2. The second wait begins
  // at the end of that frame and lasts until the end of frame 3, not merely until the same frame
  // is over.
  EXPECT_EQ(log, (std::vector<std::string>{"end-2", "end-3"}));
}

TEST_F(TaskTest, ATaskCanBeSteppedByHandAndItsWaitsHandedOn) {
  auto child = []() -> Task {
    co_await Seconds(2);
    co_await Until([] { return true; });
  };
  Task t = child();
  // Creating the task runs none of its body; each MoveNext runs it to the next wait and returns
  // true, or false once it finishes. Nothing waits the two seconds here, since the caller decides
  // what to do with Current().
  ASSERT_TRUE(t.MoveNext());
  EXPECT_EQ(t.Current().kind, Wait::Kind::Seconds);
  EXPECT_EQ(t.Current().seconds, 2);
  ASSERT_TRUE(t.MoveNext());
  EXPECT_EQ(t.Current().kind, Wait::Kind::Until);
  EXPECT_FALSE(t.MoveNext());
  EXPECT_TRUE(t.Done());

  auto thrower = []() -> Task {
    throw std::runtime_error("first step");
    // Unreachable, but it makes the lambda a coroutine. Without it the exception would leave the
    // call to thrower() itself rather than MoveNext.
    co_return;
  };
  Task f = thrower();
  EXPECT_THROW(f.MoveNext(), std::runtime_error);
}

}  // namespace
}  // namespace engine
