/*
 * Plays hand hints in simulated time and checks which clip the hand shows, when steps give way to
 * one another and who holds the hand. A tutorial takes a Finger from the FingerManager pool as
 * soon as it is built with a step, and gives it back when it completes, is stopped or is
 * destroyed. The fixture's driver advances the frames, and its trace collects the names of the
 * counted taps in the order they were played.
 */
#include "game/hints/finger_tutorial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "finger_fixture.h"
#include "game/hints/finger.h"
#include "game/hints/finger_utils.h"
#include "game/hints/point.h"
#include "game/hints/tap.h"

namespace engine::tutorials {
namespace {

using FingerTutorialTest = FingerFixture;

TEST_F(FingerTutorialTest, ClipLengthsComeFromTheClips) {
  EXPECT_FLOAT_EQ(FingerUtils::TAP_ANIM_LENGTH, 1.0f);
  EXPECT_FLOAT_EQ(FingerUtils::TAP_DOWN_ANIM_LENGTH, 0.4f);
  FingerUtils::Reset();
  // After Reset a length lookup yields 0 and logs one line instead of failing, so the real lengths
  // have to be read first.
  EXPECT_EQ(FingerUtils::GetAnimLength("Tap"), 0);
  EXPECT_EQ(driver.LogLines("Finger Manager Is Not Initialised. Call  \"FingerManager.Init()\"").size(), 1u);
}

TEST_F(FingerTutorialTest, OneStepThatCompletesStopsWithoutCompletionCallbacks) {
  FingerTutorial tutorial(CountedTap("tap", -1));
  int completed = 0;
  tutorial.OnComplete([&] { ++completed; });
  Finger* finger = tutorial.GetFinger();
  tutorial.Play();
  driver.Frames(10);
  EXPECT_TRUE(finger->GetObject().ActiveSelf());
  EXPECT_EQ(finger->CurrentAnimation(), "Tap");
  // Skipping past the last step ends the tutorial and frees the hand, but it does not count as
  // completion: the OnComplete callback stays silent.
  tutorial.NextStep();
  EXPECT_TRUE(Released(finger));
  EXPECT_FALSE(tutorial.IsPlaying());
  EXPECT_EQ(completed, 0);
}

TEST_F(FingerTutorialTest, PassesPlayStepsInOrderThenReleaseAndCompleteOnce) {
  struct Case {
    int loops;
    int passes;
  };
  // A loop count of zero or below still plays one pass, so 0 and -3 behave like 1.
  for (Case c : {Case{2, 2}, Case{1, 1}, Case{0, 1}, Case{-3, 1}}) {
    trace.clear();
    FingerTutorial tutorial({CountedTap("a", 1), CountedTap("b", 1)});
    int completed = 0;
    tutorial.SetLoops(c.loops).OnComplete([&] { ++completed; });
    Finger* finger = tutorial.GetFinger();
    tutorial.Play();
    // A pass is two one-second taps. With two passes this waits 5.5 s, which is long enough for a
    // surplus tap after the fourth to finish and show up in the trace.
    driver.Seconds(2.0 * c.passes + 1.5);
    std::vector<std::string> expected;
    for (int i = 0; i < c.passes; ++i) expected.insert(expected.end(), {"a", "b"});
    EXPECT_EQ(trace, expected) << "loops " << c.loops;
    EXPECT_EQ(completed, 1) << "loops " << c.loops;
    EXPECT_FALSE(tutorial.IsPlaying());
    EXPECT_TRUE(Released(finger));
  }
}

TEST_F(FingerTutorialTest, TapThenPointPlaysEachStepsClipAtItsPlace) {
  auto point = std::make_shared<Point>(glm::vec3(1, 2, 0), Point::Direction::Left);
  point->SetLoops(2);
  FingerTutorial tutorial({CountedTap("tap", 1), point});
  Finger* finger = tutorial.GetFinger();
  tutorial.Play();
  driver.Seconds(1.1);
  EXPECT_EQ(finger->CurrentAnimation(), "Point_Left");
  EXPECT_EQ(finger->GetObject().GetTransform().Position(), glm::vec3(1, 2, 0));
  // The point step starts at about 1.0 s and lasts two clip lengths. This wait ends about 0.1 s
  // before its end, and the next one about 0.2 s after it.
  driver.Seconds(2 * FingerUtils::POINT_ANIM_LENGTH - 0.2);
  EXPECT_TRUE(tutorial.IsPlaying());
  driver.Seconds(0.3);
  EXPECT_FALSE(tutorial.IsPlaying());
}

TEST_F(FingerTutorialTest, SecondPlayAfterCompletionPlaysOnePass) {
  FingerTutorial tutorial({CountedTap("a", 1), CountedTap("b", 1)});
  tutorial.SetLoops(2).Play();
  driver.Seconds(5);
  trace.clear();
  tutorial.Play();
  EXPECT_TRUE(tutorial.IsPlaying());
  // One pass ends after 2 s. Had the earlier SetLoops(2) still applied, the tutorial would need 4
  // s and would still be playing here.
  driver.Seconds(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(tutorial.IsPlaying());
}

TEST_F(FingerTutorialTest, EndlessTapFollowsItsMovingParentOncePerTap) {
  Object* button = Object::Create("Button");
  auto tap = std::make_shared<Tap>(*button, false);
  int taps = 0;
  tap->SetLoops(-1).SetParent(button).OnStepComplete([&] { ++taps; });
  FingerTutorial tutorial(tap);
  tutorial.Play();
  Finger* finger = tutorial.GetFinger();
  for (int frame = 1; frame <= 183; ++frame) {
    // The parent moves before the frame runs, so the hand has to catch up within that same frame;
    // lagging one frame behind would be off by 0.01.
    button->GetTransform().SetPosition({0.01f * frame, 0.5f, 0});
    driver.Frame();
    ASSERT_NEAR(finger->GetObject().GetTransform().Position().x, 0.01f * frame, 1e-5f) << frame;
  }
  EXPECT_EQ(taps, 3);
  EXPECT_TRUE(tutorial.IsPlaying());
}

TEST_F(FingerTutorialTest, PauseFreezesTheHandWhileTapsGoOn) {
  auto tap = std::make_shared<Tap>(glm::vec3(0), true);
  int taps = 0;
  tap->SetLoops(-1).OnStepComplete([&] { ++taps; });
  FingerTutorial tutorial(tap);
  tutorial.Play();
  Finger* finger = tutorial.GetFinger();
  EXPECT_EQ(finger->CurrentAnimation(), "Tap_Scaling");
  driver.Seconds(0.2);
  // Pause stops the hand's clip but not the step's own count: 2.3 s after Play two taps have been
  // reported, while the clip time has not moved.
  tutorial.Pause();
  auto* anim = finger->GetObject().GetComponent<Animation>();
  const float frozen_at = anim->Time();
  driver.Seconds(2.1);
  EXPECT_FALSE(tutorial.IsPlaying());
  EXPECT_TRUE(finger->IsFrozen());
  EXPECT_FLOAT_EQ(anim->Time(), frozen_at);
  EXPECT_EQ(taps, 2);
}

TEST_F(FingerTutorialTest, PoolDropsDestroyedFingersAndReusesFreeOnes) {
  auto first = std::make_unique<FingerTutorial>(CountedTap("a", -1));
  FingerTutorial second(CountedTap("b", -1));
  EXPECT_NE(first->GetFinger(), second.GetFinger());
  EXPECT_EQ(FingerManager::Count(), 2u);

  Finger* freed = first->GetFinger();
  // Destroying a tutorial frees its finger, so the third one gets the very same pointer and the
  // pool does not grow.
  first.reset();
  FingerTutorial third(CountedTap("c", -1));
  EXPECT_EQ(third.GetFinger(), freed);
  EXPECT_EQ(FingerManager::Count(), 2u);

  Scene* map = World::Get().ActiveScene();
  // The new scene becomes active before the old one goes. Both pooled fingers vanish with the old
  // scene, so the count drops to the one made for the fourth tutorial.
  World::Get().SetActiveScene(World::Get().CreateScene("Kitchen"));
  World::Get().UnloadScene(*map);
  driver.Frames(2);
  FingerTutorial fourth(CountedTap("d", -1));
  ASSERT_NE(fourth.GetFinger(), nullptr);
  EXPECT_EQ(FingerManager::Count(), 1u);
}

TEST_F(FingerTutorialTest, StoppedTutorialNeverTouchesAFingerAnotherHolds) {
  FingerTutorial first(CountedTap("a", -1));
  first.Play();
  first.Stop();
  FingerTutorial second(CountedTap("b", -1));
  second.Play();
  Finger* held = second.GetFinger();

  // The first tutorial gave its finger up at its first Stop. Stopping it again must not hide or
  // free the hand that the second one now holds.
  first.Stop();
  EXPECT_FALSE(held->IsAvaliable());
  EXPECT_TRUE(held->GetObject().ActiveSelf());

  // Playing again takes a finger anew, and it has to be a different one while the other is held.
  first.Play();
  EXPECT_NE(first.GetFinger(), held);
  EXPECT_EQ(held->CurrentAnimation(), "Tap");
  EXPECT_FALSE(first.GetFinger()->IsAvaliable());
}

TEST_F(FingerTutorialTest, NoStepsTakeNoFingerAndDoNothing) {
  FingerTutorial empty(std::vector<FingerTutorial::Step>{});
  empty.Play();
  empty.NextStep();
  empty.Pause();
  empty.Show();
  empty.Stop();
  EXPECT_EQ(empty.GetFinger(), nullptr);
  EXPECT_FALSE(empty.IsPlaying());
  EXPECT_EQ(FingerManager::Count(), 0u);
}

TEST_F(FingerTutorialTest, SecondClipStartsWhenTheFirstEnds) {
  Finger* finger = FingerManager::GetAvaliableFinger();
  finger->Show();
  finger->SetAnimation(FingerAnimation::Tap_Down, FingerAnimation::Tap_Down_Idle, true);
  EXPECT_EQ(finger->CurrentAnimation(), "Tap_Down");
  // Tap_Down lasts 0.4 s, so 0.3 s is still inside it and 0.5 s is past it.
  driver.Seconds(0.3);
  EXPECT_EQ(finger->CurrentAnimation(), "Tap_Down");
  driver.Seconds(0.2);
  EXPECT_EQ(finger->CurrentAnimation(), "Tap_Down_Idle");

  Object* bare = Object::Create("Bare");
  bare->AddComponent<Finger>()->SetAnimation(FingerAnimation::Tap, FingerAnimation::None, true);
  EXPECT_EQ(driver.LogLines("SetAnimation: Anim is null").size(), 1u);
}

}  // namespace
}  // namespace engine::tutorials
