/*
 * Steps DoSmoothInstruction by hand in fixed time slices and compares every value its setter hears
 * with the expected path, then runs one as a component's task. Loops, direction and the completion
 * callback are set before the first step. Step returns true while there is more to do and false on
 * the step that completes.
 */
#include "framework/widgets/do_smooth_instruction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "framework/framework_driver.h"

namespace engine::widgets {
namespace {

// A quarter is exact in binary, as are the values reached with it, so the tests can compare floats
// for equality.
constexpr float kStep = 0.25f;

// Steps until the instruction ends or the limit; the number of steps.
size_t StepAll(DoSmoothInstruction& d, int limit = 40) {
  size_t steps = 0;
  // The limit stops an endless loop, for which Step keeps returning true. The completing step is
  // counted as well, because the count rises before Step is called.
  while (steps < size_t(limit)) {
    ++steps;
    if (!d.Step(kStep)) break;
  }
  return steps;
}

struct LoopCase {
  float duration;
  int loops;
  bool yoyo;
  std::vector<float> told;  // the values reached; the last step completes
};

class SmoothLoopTest : public ::testing::TestWithParam<LoopCase> {};

TEST_P(SmoothLoopTest, RunsItsRepetitionsAndCompletesOnce) {
  const LoopCase c = GetParam();
  int completed = 0;
  std::vector<float> heard;
  DoSmoothInstruction d(0, 1, c.duration, [&](float v) { heard.push_back(v); });
  d.SetLoop(c.loops, c.yoyo).OnComplete([&] { ++completed; });
  // Each step reports one value, so the number of steps equals the number of values.
  EXPECT_EQ(StepAll(d), c.told.size());
  EXPECT_EQ(heard, c.told);
  EXPECT_EQ(completed, 1);
}

// Zero loops act like one, and a negative duration acts like zero. Two yoyo loops of 0.5 s take
// four steps of 0.25 s: up through 0.5 to 1, then back through 0.5 to 0.
INSTANTIATE_TEST_SUITE_P(
    Loops, SmoothLoopTest,
    ::testing::Values(LoopCase{0.5f, 1, false, {0.5f, 1}}, LoopCase{0.5f, 0, false, {0.5f, 1}},
                      LoopCase{0.5f, 2, false, {0.5f, 1, 0.5f, 1}},  // restarts from the start
                      LoopCase{0.5f, 2, true, {0.5f, 1, 0.5f, 0}},   // runs back
                      LoopCase{0, 1, false, {1}},                    // a jump, told once
                      LoopCase{0, 3, true, {1, 0, 1}},               // jumps still count down
                      LoopCase{-1, 2, false, {1, 1}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(DoSmoothInstruction, EndlessYoyoSwingsBetweenBothValues) {
  std::vector<float> told;
  DoSmoothInstruction d(1, 0.25f, 0.75f, [&](float v) { told.push_back(v); });  // a unit a second
  d.SetLoop(-1, true);
  // Each way covers 0.75 units at 0.25 a step, so three steps. Thirteen steps are two full swings
  // of six and the first step of a third.
  EXPECT_EQ(StepAll(d, 13), 13u);
  EXPECT_EQ(told, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0.5f, 0.75f, 1,
                                      0.75f}));
}

TEST(DoSmoothInstruction, TheVectorFormMovesStraightAndFromRunsBackwards) {
  std::vector<glm::vec3> heard;
  DoSmoothInstruction d(glm::vec3(0), glm::vec3(3, 4, 0), 1, [&](glm::vec3 v) { heard.push_back(v); });
  d.From();  // from (3, 4, 0) to the origin at 5 units a second
  // Half of the one-second duration leaves half of the way: (1.5, 2, 0).
  EXPECT_TRUE(d.Step(0.5f));
  EXPECT_NEAR(heard.back().x, 1.5f, 1e-5);
  EXPECT_NEAR(heard.back().y, 2, 1e-5);
  EXPECT_FALSE(d.Step(0.5f));
  EXPECT_EQ(heard.back(), glm::vec3(0));
}

TEST(DoSmoothInstruction, RunsAsATaskInRealTimeWhileGameTimeStands) {
  testing::FrameworkDriver driver;
  Object* host = Object::Create("Panel");
  // Adds nothing to Component; it is there to own the task.
  struct Host : Component {};
  auto* component = host->AddComponent<Host>();
  float value = 0;
  bool done = false;
  // Game time stands still, so the value can move only through the unscaled time requested below.
  Time::SetScale(0);
  component->StartTask(DoSmoothInstruction(0, 1, 0.5f, [&](float v) { value = v; })
                           .SetUnscaleTime(true)
                           .OnComplete([&] { done = true; })
                           .Run());
  driver.Seconds(0.25);
  // An even run would be near 0.5 after half the duration; the lower bound leaves room for the
  // frame on which the task starts.
  EXPECT_GT(value, 0.3f);
  EXPECT_FALSE(done);
  driver.Seconds(0.5);
  EXPECT_EQ(value, 1);
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace engine::widgets
