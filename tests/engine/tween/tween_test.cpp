/*
 * Exercises single tweens, sequences, path moves and the manager that steps them, using plain
 * floats as targets. Time moves only through Run, which advances the clock, steps the tweens and
 * then flushes destroyed objects, so the expected values can be worked out by hand. Times add up
 * across calls to Run within a test. Callbacks count into locals, which shows how often and when
 * each fires.
 */
#include "engine/tween/tween.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/core/time.h"
#include "engine/core/vector_near.h"
#include "engine/frame_driver.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

// A step that floats hold exactly, so times add up without drift.
constexpr double kStep = 1.0 / 16;

// Stands in for a scene object as a tween target, with three independent values to animate. Its
// tweens are dropped once it is destroyed, even without any scene object involved.
struct Prop : Tracked {
  float x = 0, y = 0, z = 0;
};

class TweenTest : public ::testing::Test {
 protected:
  // Sets the clock's starting point at 0, so that the first step in Run lasts kStep.
  void SetUp() override { Time::BeginFrame(now_); }  // the first frame has no length

  // Whole frames of kStep seconds: time, tweens, deferred destruction.
  void Run(double seconds) {
    // Rounds to whole frames, so a request may run slightly long or short: 0.55 s becomes 9
    // frames, 0.5625 s.
    for (int i = 0, n = static_cast<int>(seconds / kStep + 0.5); i < n; ++i) {
      now_ += kStep;
      // The clock must move first because the tweens read this frame's length from it. Destruction
      // comes last, after callbacks have had their chance to request it.
      Time::BeginFrame(now_);
      Tweens::Get().Step();
      World::Get().FlushDestroyed();
    }
  }
  // The getter and setter hold a reference to the prop, so it must live as long as the tween can
  // still run.
  ValueTween<float>& TweenX(Prop& p, float end, float duration) {
    return Tweens::Get().To<float>(
        &p, [&p] { return p.x; }, [&p](float v) { p.x = v; }, end, duration);
  }

  testing::FrameDriver driver;  // a clean process state
  double now_ = 0;
};

TEST_F(TweenTest, EveryEaseAndDurationLandsExactlyOnTheEndOnce) {
  for (float duration : {0.0f, 0.3f, 1.05f}) {
    for (int e = 0; e < kEaseCount; ++e) {
      Prop p;
      // Neither 0.1 nor 7.3 is exact in a float, so adding the full difference to the start could
      // miss the end by a rounding error. The exact comparison below rules that out.
      p.x = 0.1f;
      int completes = 0;
      TweenX(p, 7.3f, duration).SetEase(static_cast<Ease>(e)).OnComplete([&] { ++completes; });
      Run(duration + 0.25);
      EXPECT_EQ(p.x, 7.3f) << EaseName(static_cast<Ease>(e)) << " over " << duration;
      EXPECT_EQ(completes, 1) << EaseName(static_cast<Ease>(e));
      // A finished tween removes itself unless SetAutoKill(false) was called.
      EXPECT_EQ(Tweens::Get().Count(), 0u);
    }
  }
}

TEST_F(TweenTest, DelayHoldsTheStartValueAndTheStartCall) {
  Prop p;
  int starts = 0;
  TweenX(p, 1, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
  Run(0.375);
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(p.x, 0);
  Run(0.375);
  EXPECT_EQ(starts, 1);
  // 0.75 s have passed, less the 0.5 s delay, which leaves a quarter of the linear second.
  EXPECT_FLOAT_EQ(p.x, 0.25f);
  Run(1);
  EXPECT_EQ(p.x, 1);
  EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, LoopsRestartOrYoyoAndCallEachStep) {
  struct Case {
    LoopKind kind;
    int loops;
    float at_one_and_a_quarter, at_end;
  } cases[] = {
      {LoopKind::Restart, 2, 0.25f, 1},
      {LoopKind::Yoyo, 2, 0.75f, 0},
      {LoopKind::Yoyo, 3, 0.75f, 1},
  };
  for (const Case& c : cases) {
    Prop p;
    int steps = 0, completes = 0;
    TweenX(p, 1, 1)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.kind)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    Run(1.25);
    EXPECT_FLOAT_EQ(p.x, c.at_one_and_a_quarter) << c.loops;
    Run(c.loops + 1);
    EXPECT_EQ(p.x, c.at_end) << c.loops;
    // The final pass counts as a step too, in addition to the one completion.
    EXPECT_EQ(steps, c.loops);
    EXPECT_EQ(completes, 1);
  }
}

TEST_F(TweenTest, LoopingForeverNeverCompletes) {
  Prop p;
  int steps = 0, completes = 0;
  TweenX(p, 1, 0.5f).SetLoops(-1).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
  Run(5.25);
  // 5.25 s hold ten full passes of 0.5 s and half of another, well clear of a pass boundary.
  EXPECT_EQ(steps, 10);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(Tweens::Get().Count(), 1u);
}

TEST_F(TweenTest, RelativeEndsAddToTheStartAndFromValuesReplaceIt) {
  Prop p;
  p.x = 2;
  TweenX(p, 3, 1).SetRelative();
  Prop q;
  q.x = 2;
  auto& from = TweenX(q, 4, 1).From(10);
  from.SetEase(Ease::Linear);
  Run(0.5);
  // From(10) overrides the current value of 2, so half way from 10 to 4 is 7.
  EXPECT_FLOAT_EQ(q.x, 7);
  Run(1);
  EXPECT_EQ(p.x, 5);
  EXPECT_EQ(q.x, 4);
}

TEST_F(TweenTest, SequencePlacesAppendedInsertedAndJoinedPartsAndRewindsThemEachLoop) {
  Prop p;
  auto x = [&](float end, float duration) -> Tween& {
    return TweenX(p, end, duration).SetEase(Ease::Linear);
  };
  Tween& y = Tweens::Get()
                 .To<float>(
                     &p, [&] { return p.y; }, [&](float v) { p.y = v; }, 2, 1)
                 .SetEase(Ease::Linear);
  Tween& z = Tweens::Get().To<float>(
      &p, [&] { return p.z; }, [&](float v) { p.z = v; }, 1, 0.5f);
  z.SetEase(Ease::Linear);
  std::vector<float> called_at;
  Sequence& s = Tweens::Get().MakeSequence(&p);
  // Append puts a part at the current end and Join starts it beside the part just appended. x and
  // y fill 0 to 1 s, the second x part 1 to 2 s and z 0.5 to 1 s. The callback at 2.5 s lies past
  // them all and stretches the sequence to 2.5 s.
  s.Append(x(1, 1)).Join(y).Append(x(3, 1)).Insert(0.5f, z).InsertCallback(
      2.5f, [&] { called_at.push_back(static_cast<float>(Time::Now())); });
  s.SetLoops(2);
  EXPECT_EQ(Tweens::Get().Count(), 1u);  // the parts run only inside the sequence
  EXPECT_EQ(s.Duration(), 2.5f);
  Run(0.5);
  EXPECT_FLOAT_EQ(p.x, 0.5f);
  EXPECT_FLOAT_EQ(p.y, 1);
  EXPECT_EQ(p.z, 0);
  Run(1);                   // 1.5
  // Half way through the second part: 1 + (3 - 1) * 0.5 = 2.
  EXPECT_FLOAT_EQ(p.x, 2);  // the second x part starts where the first ended
  EXPECT_EQ(p.z, 1);
  Run(1.5);  // 0.5 into the second loop
  EXPECT_FLOAT_EQ(p.x, 0.5f);
  // z starts 0.5 s into the loop, so reading 0 shows it was rewound from the 1 it reached in the
  // first loop.
  EXPECT_EQ(p.z, 0);
  Run(2.5);
  EXPECT_EQ(p.x, 3);
  // The callback sits at the end of each loop, at 2.5 s and 5 s.
  EXPECT_EQ(called_at, (std::vector<float>{2.5f, 5}));
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotRealTimeOrFastOnes) {
  Prop scaled, real;
  TweenX(scaled, 1, 1);
  TweenX(real, 1, 1).SetRealTime();
  Time::SetScale(0);
  Run(1.5);
  EXPECT_EQ(scaled.x, 0);
  EXPECT_EQ(real.x, 1);
  Time::SetScale(1);
  Prop fast;
  // A time scale of 2 fits the one-second tween into 0.5 s.
  TweenX(fast, 1, 1).SetTimeScale(2);
  Run(0.5);
  EXPECT_EQ(fast.x, 1);
}

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd) {
  for (bool complete : {false, true}) {
    Prop p;
    int completes = 0, kills = 0;
    Tween& t =
        TweenX(p, 1, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Run(0.5);
    t.Kill(complete);
    Run(1);
    EXPECT_EQ(p.x, complete ? 1 : 0.5f);
    EXPECT_EQ(completes, complete ? 1 : 0);
    // OnKill fires once either way, also when the kill completes the tween first. The reference t
    // is not used after Kill, since the tween is then removed.
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(Tweens::Get().Count(), 0u);
  }
}

TEST_F(TweenTest, KillByTargetOrIdLeavesTheOthers) {
  Prop a, b;
  TweenX(a, 1, 1);
  TweenX(a, 1, 1).SetId("pulse");
  TweenX(b, 1, 1).SetId("pulse");
  Prop c;
  TweenX(c, 1, 1).SetId("walk");
  // Matches by target whatever the id, so it also takes the "pulse" tween on a. That leaves only
  // b's for KillId.
  EXPECT_EQ(Tweens::Get().KillTarget(&a), 2);
  EXPECT_EQ(Tweens::Get().KillId("pulse", true), 1);
  EXPECT_EQ(b.x, 1);
  Run(0.5);
  // Killing without completing leaves the value where it was, and no step had run yet.
  EXPECT_EQ(a.x, 0);
  EXPECT_GT(c.x, 0);
  EXPECT_EQ(Tweens::Get().Count(), 1u);
}

TEST_F(TweenTest, ATweenWhoseTargetIsGoneNeverRunsNorCallsBack) {
  int calls = 0;
  Object* o = Object::Create("lamp");
  Move(*o, {1, 0, 0}, 1).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
  auto prop = std::make_unique<Prop>();
  TweenX(*prop, 1, 1).OnUpdate([&] { ++calls; }).OnKill([&] { ++calls; });
  Run(0.25);
  // 0.25 s is four frames, and each of the two tweens calls OnUpdate in every one: 4 * 2 = 8.
  // Neither has completed or been killed.
  EXPECT_EQ(calls, 8);
  World::Get().Destroy(*o);
  World::Get().FlushDestroyed();
  prop.reset();  // its setter would now write into freed memory
  // Cleared once both targets are gone, so the check covers the steps that follow, in which even
  // OnKill stays silent.
  calls = 0;
  Run(1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Tweens::Get().Count(), 0u);
}

TEST_F(TweenTest, CallbacksMayMakeAndKillTweens) {
  Prop p, q;
  int updates = 0;
  Tween* self = nullptr;
  // The callback captures self by reference and reads it when it runs, by which time this
  // assignment has been made.
  self = &TweenX(p, 1, 1).OnUpdate([&] {
    if (++updates == 3) {
      self->Kill();
      // The chain takes about 0.19 s to the third update, 0.25 s for q.x and 0.25 s more for the
      // delayed call, well within the 1.25 s run.
      TweenX(q, 1, 0.25f).OnComplete([&] { Tweens::Get().DelayedCall(&q, 0.25f, [&] { q.y = 9; }); });
    }
  });
  Run(0.25);
  EXPECT_EQ(updates, 3);
  Run(1);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(q.x, 1);
  EXPECT_EQ(q.y, 9);
}

TEST_F(TweenTest, ACallbackMayPutRunningTweensIntoASequence) {
  Prop p, q;
  Tween* later = nullptr;
  // Made first, so the step reaches the call before the tween it takes.
  Tweens::Get().DelayedCall(&p, 0.25f,
                            [&] { Tweens::Get().MakeSequence().AppendInterval(0.5f).Append(*later); });
  // The callback above reads this pointer only after 0.25 s, so it may be set after the call is
  // scheduled.
  later = &TweenX(q, 1, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f);
  Run(0.5);
  EXPECT_EQ(q.x, 0);  // on its own it would be half way
  // The sequence starts at about 0.25 s and waits 0.5 s. Even if the tween's own delay still
  // counts, the remaining 0.25 s and 0.5 s end by about 1.5 s, inside the 2 s run.
  Run(1.5);
  EXPECT_EQ(q.x, 1);
  EXPECT_EQ(Tweens::Get().Count(), 0u);
}

TEST_F(TweenTest, RestartRewindAndComplete) {
  Prop p;
  // Without SetAutoKill(false) the tween would be gone after completing, and t could not be used
  // below.
  Tween& t = TweenX(p, 1, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetAutoKill(false);
  Run(2);
  ASSERT_TRUE(t.IsComplete());
  t.Restart();
  EXPECT_EQ(p.x, 0);
  Run(0.25);
  EXPECT_EQ(p.x, 0);  // waiting the delay again
  // Passing false skips the delay, so 0.25 s later the value is already 0.25.
  t.Restart(false);
  Run(0.25);
  EXPECT_FLOAT_EQ(p.x, 0.25f);
  t.Rewind();
  EXPECT_EQ(p.x, 0);
  Run(0.5);
  EXPECT_EQ(p.x, 0);
  t.Complete();
  EXPECT_EQ(p.x, 1);
}

TEST_F(TweenTest, PauseAllListsWhatItPausedAndPlayAllResumes) {
  Prop a, b, c;
  TweenX(a, 1, 1);
  TweenX(b, 1, 1);
  Tween& held = TweenX(c, 1, 1);
  held.Pause();
  std::vector<Tween*> paused = Tweens::Get().PauseAll();
  // The result leaves out the tween paused by hand, while Paused() lists all three.
  EXPECT_EQ(paused.size(), 2u);
  EXPECT_EQ(Tweens::Get().Paused().size(), 3u);
  Run(0.5);
  EXPECT_EQ(a.x + b.x + c.x, 0);
  Tweens::Get().PlayAll();
  Run(0.5);
  EXPECT_GT(a.x, 0);
  // PlayAll resumes c as well, although it was paused separately before PauseAll.
  EXPECT_GT(c.x, 0);
  EXPECT_TRUE(Tweens::Get().Paused().empty());
}

TEST_F(TweenTest, PathMoveRunsAtConstantSpeedFacingAheadAndClosesItsLoop) {
  const std::vector<glm::vec3> points = {{0, 0, 0}, {4, 1, 0}, {5, 3, 4}, {1, 2, 6}};
  constexpr float kSpeed = 3;
  Object* o = Object::Create("firefly");
  PathOptions options;
  options.closed = true;
  options.by_speed = true;
  // With by_speed set, the third argument is units per second rather than a duration, so the
  // duration follows from the path's length.
  PathTween& t = MovePath(*o, points, kSpeed, options);
  EXPECT_NEAR(t.Duration(), t.Path().Length() / kSpeed, 1e-4f);
  glm::vec3 last = o->GetTransform().LocalPosition();
  // One frame runs before measuring, so that the tween has already turned the object along the
  // path.
  Run(kStep);
  // Stops short of the final frame, which may cover only part of a step and would look too slow.
  for (double s = kStep; s + kStep < t.Duration(); s += kStep) {
    last = o->GetTransform().LocalPosition();
    glm::vec3 facing = o->GetTransform().Forward();
    Run(kStep);
    glm::vec3 moved = o->GetTransform().LocalPosition() - last;
    // Each frame should cover 3 / 16 = 0.1875 units, give or take 2 percent.
    EXPECT_NEAR(glm::length(moved), kSpeed * kStep, 0.02f * kSpeed * kStep) << s;
    // facing was read before the frame ran, so this compares where the object looked with where it
    // then went. A dot product of 0.95 allows about 18 degrees, for bends.
    EXPECT_GT(glm::dot(facing, glm::normalize(moved)), 0.95f) << s;
  }
  Run(1);
  EXPECT_TRUE(VectorNear(o->GetTransform().LocalPosition(), points[0], 1e-4f));
}

}  // namespace
}  // namespace engine
