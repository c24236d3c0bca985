/*
 * Plays the finger's hint steps through `FingerTutorial` and checks the clip shown, the finger's
 * position, the cycle counts and whether the finger is given back. The fixture hands
 * `FingerManager` a template, a tutorial holds a finger while it plays, and its steps advance as
 * the driver runs frames. `trace` collects the names of steps as they start. Several later tests
 * call the `FingerUtils` helpers without a tutorial. Many checks are timed slightly before and
 * after an expected change, so a frame more or less does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/simple_animation.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "framework/framework_driver.h"
#include "game/hints/double_tap.h"
#include "game/hints/drag.h"
#include "game/hints/drag_n_drop.h"
#include "game/hints/finger.h"
#include "game/hints/finger_manager.h"
#include "game/hints/finger_tutorial.h"
#include "game/hints/finger_utils.h"
#include "game/hints/point.h"
#include "game/hints/shake.h"
#include "game/hints/swipe.h"
#include "game/hints/tap.h"
#include "game/hints/tap_n_hold.h"
#include "game/hints/twist.h"
#include "game/hints/wipe.h"
#include "game/hints/zoom.h"

namespace engine::tutorials {
namespace {

using Step = FingerTutorial::Step;

// The finger's real clips on a plain template, stepped on the real frame loop.
struct FingerStepsTest : ::testing::Test {
  testing::FrameworkDriver driver;
  std::vector<std::string> trace;

  void SetUp() override {
    auto& registry = ComponentRegistry::Get();
    // The registry may still hold these types from an earlier test, so each is registered only if
    // it is missing.
    if (!registry.Find("Animation")) registry.Register<Animation>("Animation");
    if (!registry.Find("Finger")) registry.Register<Finger>("Finger");
    World::Get().SetActiveScene(World::Get().CreateScene("Map"));
    // The template sits in a scene of its own, so the active scene starts without it.
    Object* prefab = Object::Create("FingerPrefab", World::Get().CreateScene("Templates"));
    prefab->AddComponent<Animation>();
    prefab->AddComponent<Finger>();
    prefab->SetActive(false);
    FingerManager::Init(*prefab);
    driver.Frames(2);
  }
  void TearDown() override { ResetProcessState(); }

  // Builds a tap that adds its name to `trace` when it starts. The callback captures the fixture,
  // so the tap must not be played after the test has ended.
  std::shared_ptr<Tap> Named(const std::string& name, int loops) {
    auto tap = std::make_shared<Tap>(glm::vec3(0), false);
    tap->SetLoops(loops).OnStart([this, name] { trace.push_back(name); });
    return tap;
  }
  // Given back means both that the finger can be handed out again and that its object is hidden.
  static bool Released(Finger* f) { return f->IsAvaliable() && !f->GetObject().ActiveSelf(); }
  static glm::vec3 At(Finger* f) { return f->GetObject().GetTransform().Position(); }
};

// Sets the loop count on the concrete type and returns the step as its base, so a case in the
// table can be written as one expression.
template <class T, class... A>
Step Looped(int loops, A&&... args) {
  auto step = std::make_shared<T>(std::forward<A>(args)...);
  step->SetLoops(loops);
  return step;
}

TEST_F(FingerStepsTest, EveryStepPlaysItsClipAtItsPlaceOneClipLengthACycle) {
  // Away from the origin, so a finger that was never moved to its place would fail the position
  // check.
  const glm::vec3 p(0.5f, -1, 0);
  struct Case {
    // A function rather than a finished step, so that a step is built only when its case runs.
    std::function<Step()> make;
    std::string clip;
    float cycle;
  };
  const std::vector<Case> cases = {
      {[&] { return Looped<DoubleTap>(2, p, true); }, "Double_Tap", FingerUtils::DOUBLE_TAP_ANIM_LENGTH},
      {[&] { return Looped<Shake>(2, p); }, "Shake", FingerUtils::SHAKE_ANIM_LENGTH},
      {[&] { return Looped<Wipe>(2, p); }, "Wipe", FingerUtils::WIPE_ANIM_LENGTH},
      {[&] { return Looped<Twist>(2, p, Twist::RotationType::ClockWise); }, "Twist_ClockWise",
       FingerUtils::TWIST_ANIM_LENGTH},
      {[&] { return Looped<Twist>(2, p, Twist::RotationType::CounterClockWise); }, "Twist_AntiClockWise",
       FingerUtils::TWIST_ANIM_LENGTH},
      {[&] { return Looped<Zoom>(2, p, Zoom::ZoomType::In); }, "Zoom_In", FingerUtils::ZOOM_ANIM_LENGTH},
      {[&] { return Looped<Zoom>(2, p, Zoom::ZoomType::Out); }, "Zoom_Out", FingerUtils::ZOOM_ANIM_LENGTH},
      {[&] { return Looped<Swipe>(2, p, Directions::Down); }, "Swipe_Down", FingerUtils::SWIPE_ANIM_LEENGTH},
      {[&] { return Looped<Swipe>(2, p, Directions::Right); }, "Swipe_Right",
       FingerUtils::SWIPE_ANIM_LEENGTH},
      {[&] { return Looped<TapNHold>(2, p, 0.8f); }, "Tap_Down", 0.8f},
  };
  for (const Case& c : cases) {
    // The checks below come 0.1 second either side of the second cycle's end, which tells the
    // cycles apart only if a cycle is clearly longer than that.
    ASSERT_GT(c.cycle, 0.3f) << c.clip << ": its clip is missing";
    Step step = c.make();
    int cycles = 0;
    step->AddStepComplete([&] { ++cycles; });
    FingerTutorial tutorial(step);
    Finger* finger = tutorial.GetFinger();
    tutorial.Play();
    EXPECT_EQ(finger->CurrentAnimation(), c.clip);
    EXPECT_EQ(At(finger), p) << c.clip;
    // For the hold of 0.8 seconds the two looks are at 1.5 and 1.7, around the end at 1.6: one
    // cycle is complete at the first, and at the second both are and the finger is free.
    driver.Seconds(2 * c.cycle - 0.1);
    EXPECT_EQ(cycles, 1) << c.clip;
    EXPECT_TRUE(tutorial.IsPlaying()) << c.clip;
    driver.Seconds(0.2);
    EXPECT_EQ(cycles, 2) << c.clip;
    EXPECT_TRUE(Released(finger)) << c.clip;
  }
}

TEST_F(FingerStepsTest, HoldWithoutDurationLastsAThousandSecondsAndPressesAnewEachCycle) {
  auto hold = std::make_shared<TapNHold>(glm::vec3(0), -1.0f);
  EXPECT_FLOAT_EQ(hold->HoldSeconds(), 1000);
  // The long hold is logged once while the step is being made, before any tutorial plays it.
  EXPECT_EQ(driver.LogLines("1000").size(), 1u);

  auto short_hold = std::make_shared<TapNHold>(glm::vec3(0), 0.6f);
  short_hold->SetLoops(-1);
  FingerTutorial tutorial(short_hold);
  Finger* finger = tutorial.GetFinger();
  tutorial.Play();
  // A cycle lasts 0.6 seconds. At 0.5 the press is over and the finger rests in the held pose; at
  // 0.65 the second cycle has begun and shows the press again.
  driver.Seconds(0.5);
  EXPECT_EQ(finger->CurrentAnimation(), "Tap_Down_Idle");
  driver.Seconds(0.15);
  EXPECT_EQ(finger->CurrentAnimation(), "Tap_Down");
}

TEST_F(FingerStepsTest, IntervalSwipeChoosesItsClipByTheLongerDistanceAndCarriesTheFinger) {
  struct Case {
    glm::vec3 from, to;
    FingerAnimation clip;
  };
  // The longer of the two distances decides, and a tie goes sideways: (1, 3) is up, (2, 2) is
  // right, (0.5, -2) is down, and from (3, 0) to (0, 1) is 3 to the left against 1 up.
  for (Case c : {Case{{0, 0, 0}, {1, 3, 0}, FingerAnimation::Swipe_Up_Stationary},
                 Case{{0, 0, 0}, {2, 2, 0}, FingerAnimation::Swipe_Right_Stationary},
                 Case{{0, 0, 0}, {0.5f, -2, 0}, FingerAnimation::Swipe_Down_Stationary},
                 Case{{3, 0, 0}, {0, 1, 0}, FingerAnimation::Swipe_Left_Stationary}}) {
    auto swipe = std::make_shared<Swipe>(c.from, c.to);
    EXPECT_EQ(swipe->SwipeAnimation(), c.clip);
    swipe->SetLoops(-1);
    FingerTutorial tutorial(swipe);
    Finger* finger = tutorial.GetFinger();
    tutorial.Play();
    EXPECT_EQ(finger->CurrentAnimation(), FingerAnimationName(c.clip));
    EXPECT_EQ(At(finger), c.from);
    // Half a clip brings the finger midway between the ends; for the last case that is (1.5, 0.5).
    driver.Seconds(FingerUtils::SWIPE_ANIM_LEENGTH / 2);
    const glm::vec3 half = At(finger);
    EXPECT_NEAR(half.x, (c.from.x + c.to.x) / 2, 0.05f);
    EXPECT_NEAR(half.y, (c.from.y + c.to.y) / 2, 0.05f);
    // The step loops without end, so it is stopped here before the next case begins.
    tutorial.Stop();
  }
}

TEST_F(FingerStepsTest, DragRunsStraightOrCurvedThroughEveryWayPoint) {
  const std::vector<glm::vec3> points = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
  for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
    auto drag = std::make_shared<Drag>(points, 2.0f, type, PathMode::Full3D);
    int way_points = 0;
    drag->SetLoops(1).OnWayPointChange([&] { ++way_points; });
    FingerTutorial tutorial(drag);
    Finger* finger = tutorial.GetFinger();
    tutorial.Play();
    EXPECT_EQ(finger->CurrentAnimation(), "Tap_Down_Idle");
    EXPECT_EQ(At(finger), points[0]);
    driver.Seconds(1.0);
    // Halfway along a path of two equal legs is its middle point, or near it on the curve.
    EXPECT_NEAR(At(finger).x, 2, type == PathType::Linear ? 0.05f : 0.3f);
    EXPECT_NEAR(At(finger).y, 0, type == PathType::Linear ? 0.05f : 0.3f);
    driver.Seconds(0.95);
    // On the straight path 1.95 of the 2 seconds cover 3.9 of the 4 units: the whole first leg and
    // 1.9 of the second.
    EXPECT_NEAR(At(finger).y, 1.9f, 0.1f);
    driver.Seconds(0.2);
    // Three points make two legs, and the callback has run as many times.
    EXPECT_EQ(way_points, 2);
    EXPECT_FALSE(tutorial.IsPlaying());
  }
}

TEST_F(FingerStepsTest, DragNDropPressesCarriesReleasesAndStopStartsNothing) {
  auto carry = std::make_shared<DragNDrop>(std::vector<glm::vec3>{{0, 0, 0}, {3, 0, 0}}, 1.0f,
                                           PathType::Linear, PathMode::Full3D);
  int cycles = 0;
  carry->SetLoops(-1).OnStepComplete([&] { ++cycles; });
  // The carry loops without end, so the second step could start only if stopping were taken for
  // the end of the first.
  FingerTutorial tutorial({carry, Named("next", 1)});
  Finger* finger = tutorial.GetFinger();
  tutorial.Play();
  // The carry waits for the press clip to end, so just before that the finger is still on the
  // first point.
  driver.Seconds(FingerUtils::TAP_DOWN_ANIM_LENGTH - 0.05);
  EXPECT_EQ(At(finger), glm::vec3(0));
  // Now 0.5 seconds into a carry of 1 second, so half of the 3 units is covered.
  driver.Seconds(0.55);
  EXPECT_NEAR(At(finger).x, 1.5f, 0.1f);
  // At 0.05 seconds past the carry the finger is on the last point and the release clip has taken
  // over.
  driver.Seconds(0.55);
  EXPECT_EQ(At(finger), glm::vec3(3, 0, 0));
  EXPECT_EQ(finger->CurrentAnimation(), "Tap_Up");
  // A cycle is the press, the carry and the release together, and it ended 0.05 seconds before
  // this step does.
  driver.Seconds(FingerUtils::TAP_UP_ANIM_LENGTH);
  EXPECT_EQ(cycles, 1);

  // The extra second gives a wrongly started next step time to show up in `trace`.
  tutorial.Stop();
  driver.Seconds(1);
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(Released(finger));
  EXPECT_FALSE(tutorial.IsPlaying());
}

TEST_F(FingerStepsTest, StepsOnSleepingPlacesAreSkippedAndTheTutorialNeverSticks) {
  Object* awake = Object::Create("Awake");
  Object* asleep = Object::Create("Asleep");
  asleep->SetActive(false);
  // The tap is given an object instead of a point, so the step depends on whether that object is
  // active.
  auto on = [&](Object* place, const std::string& name) {
    auto tap = std::make_shared<Tap>(*place, false);
    tap->SetLoops(1).OnStart([this, name] { trace.push_back(name); });
    return tap;
  };

  FingerTutorial skips({on(asleep, "asleep"), on(awake, "awake")});
  skips.Play();
  EXPECT_TRUE(skips.IsPlaying());
  driver.Seconds(0.1);
  EXPECT_EQ(trace, std::vector<std::string>{"awake"});
  skips.Stop();

  FingerTutorial all_asleep({on(asleep, "a"), on(asleep, "b")});
  // A thousand rounds with no step to play: `Play` has to give up at once and free the finger, not
  // keep going round.
  all_asleep.SetLoops(1000);
  Finger* finger = all_asleep.GetFinger();
  all_asleep.Play();
  EXPECT_FALSE(all_asleep.IsPlaying());
  EXPECT_TRUE(Released(finger));

  trace.clear();
  auto endless = on(awake, "endless");
  // This tap never ends by itself, so "after" can start only because its place goes to sleep.
  endless->SetLoops(-1);
  FingerTutorial falls_asleep({endless, Named("after", 1)});
  falls_asleep.Play();
  driver.Seconds(0.5);
  awake->SetActive(false);
  driver.Seconds(0.1);
  EXPECT_EQ(trace, (std::vector<std::string>{"endless", "after"}));
}

TEST_F(FingerStepsTest, DelayedClipStartsAfterItsRealTimeWait) {
  Finger* finger = FingerManager::GetAvaliableFinger();
  // There is no tutorial here to show the finger, so the test does it after taking one from the
  // manager.
  finger->Show();
  finger->SetAnimation(FingerAnimation::Idle, FingerAnimation::None, true);
  // Game time stands still from here, so the wait of 0.5 seconds can run out only in real time.
  // The looks at 0.4 and 0.6 seconds fall either side of it.
  Time::SetScale(0);
  FingerUtils::SetSkeletonAnimation(*finger, "Shake", "", true, 0.5f, 0.5f, true);
  driver.Seconds(0.4);
  EXPECT_EQ(finger->CurrentAnimation(), "Idle");
  driver.Seconds(0.2);
  EXPECT_EQ(finger->CurrentAnimation(), "Shake");
  // The time scale is global, so it is set back to normal.
  Time::SetScale(1);
}

TEST_F(FingerStepsTest, ZoomLogsEachCycleOncePerBuild) {
  auto zoom = std::make_shared<Zoom>(glm::vec3(0), Zoom::ZoomType::In);
  zoom->SetLoops(-1);
  FingerTutorial tutorial(zoom);
  tutorial.Play();
  driver.Seconds(FingerUtils::ZOOM_ANIM_LENGTH + 0.1);
  EXPECT_EQ(driver.LogLines("Step Complete").size(), 1u);
  // A second `Play` builds the step again and adds its log call to the one from the first build,
  // so a single cycle now logs two lines.
  tutorial.Play();
  // Removes the line from the first run, so the count of 2 comes from the second alone.
  driver.ClearLog();
  driver.Seconds(FingerUtils::ZOOM_ANIM_LENGTH + 0.1);
  EXPECT_EQ(driver.LogLines("Step Complete").size(), 2u);
}

TEST_F(FingerStepsTest, ShuffledCopiesLeaveTheirListAsItWas) {
  // An empty list, a single element and a longer list. All are in ascending order, so sorting a
  // shuffled copy must give back the original.
  const std::vector<std::vector<int>> lists = {{}, {7}, {1, 2, 3, 4, 5, 6, 7, 8}};
  for (const auto& list : lists) {
    SCOPED_TRACE(list.size());
    const std::vector<int> before = list;
    std::vector<int> shuffled = FingerUtils::Shuffle(list);
    EXPECT_EQ(list, before);
    EXPECT_EQ(FingerUtils::Copy(list), before);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, before);  // the same elements, each once
  }
  // Every element can end anywhere: over many shuffles of four, each place sees each element.
  std::vector<std::vector<bool>> seen(4, std::vector<bool>(4, false));
  // If every order is equally likely, one element misses one place in all 200 runs with a chance
  // of 0.75 to the power 200, which is practically never.
  for (int run = 0; run < 200; ++run) {
    const std::vector<int> shuffled = FingerUtils::Shuffle(std::vector<int>{0, 1, 2, 3});
    for (int place = 0; place < 4; ++place) seen[place][shuffled[place]] = true;
  }
  for (const auto& place : seen) EXPECT_EQ(std::count(place.begin(), place.end(), true), 4);
}

TEST_F(FingerStepsTest, ClearingATweenKillsItQuietlyAndASequenceCompletes) {
  Object* holder = Object::Create("Holder");
  float value = 0;
  int completed = 0;
  Ref<Tween> tween = &Tweens::Get().To<float>(
      holder, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
  tween->OnComplete([&] { ++completed; });
  driver.Seconds(0.2);
  // At 0.2 of 1 second the tween is dropped where it stands: its completion callback does not run,
  // and the reference passed in is emptied.
  FingerUtils::KillAndClear(tween);
  EXPECT_FALSE(tween);
  EXPECT_EQ(completed, 0);
  FingerUtils::KillAndClear(tween);  // nothing left to clear

  Ref<Sequence> sequence = &Tweens::Get().MakeSequence();
  sequence->Append(Tweens::Get().To<float>(
      holder, [&] { return value; }, [&](float v) { value = v; }, 5.0f, 1.0f));
  sequence->OnComplete([&] { ++completed; });
  driver.Seconds(0.2);
  // A sequence is brought to its end instead: with 0.8 seconds left, the value jumps to 5 and the
  // completion callback runs once.
  FingerUtils::KillAndClear(sequence);
  EXPECT_FALSE(sequence);
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(FingerStepsTest, AClipAtARandomFrameStartsWithinItsLength) {
  Finger* finger = FingerManager::GetAvaliableFinger();
  finger->Show();
  const float length = FingerUtils::GetAnimLength("Shake");
  // A clip that is missing or has no length stops the test here, since the range checked below
  // would mean nothing.
  ASSERT_GT(length, 0);
  // A start at 0 is also within range, so the range check alone would pass if the clip began at
  // its first frame every time. At least one of the ten runs has to start later.
  bool past_the_start = false;
  for (int run = 0; run < 10; ++run) {
    FingerUtils::SetAnimationAtRandomFrame(*finger, "Shake", true);
    EXPECT_EQ(finger->CurrentAnimation(), "Shake");
    const float at = finger->GetObject().GetComponent<Animation>()->Time();
    EXPECT_GE(at, 0);
    EXPECT_LE(at, length);
    past_the_start = past_the_start || at > 0;
  }
  EXPECT_TRUE(past_the_start);
}

}  // namespace
}  // namespace engine::tutorials
