/*
 * Takes the user activity tracker through idle time, a held finger and a release, and checks its
 * clocks and events. A `Waiter` component subscribes to the events and records the calls, while
 * the clocks are read straight from the tracker. The last test covers how the single instance is
 * found.
 */
#include "game/core/game_user_activity_manager.h"

#include <gtest/gtest.h>

#include "game/touch_stage.h"

namespace engine {
namespace {

class Waiter : public Component {
 public:
  int loops = 0, presses = 0, releases = 0;
  bool active = false;
  void Loop() { ++loops; }
  void Pressed() { ++presses; }
  void Released() { ++releases; }
  void Active(bool a) { active = a; }
};

class ActivityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    waiter = Object::Create("Waiter")->AddComponent<Waiter>();
    tracker = &GameUserActivityManager::Instance();
    stage.driver.Frame();
  }
  testing::TouchStage stage;
  Waiter* waiter = nullptr;
  GameUserActivityManager* tracker = nullptr;
};

TEST_F(ActivityTest, AnIdleChildIsRemindedEveryTenSecondsWhileSomeoneListens) {
  tracker->NotActiveTimeLoop.Add(waiter, &Waiter::Loop);
  // With a listener the idle clock starts again after each 10 seconds: calls come at 10 and 20,
  // and 5 seconds are left on it at 25.
  stage.driver.Seconds(25);
  EXPECT_EQ(waiter->loops, 2);
  EXPECT_NEAR(tracker->UserNotActiveTime, 5, 0.1f);
}

TEST_F(ActivityTest, WithoutListenersTheIdleClockKeepsGrowing) {
  stage.driver.Seconds(25);
  EXPECT_NEAR(tracker->UserNotActiveTime, 25, 0.1f);
  // An instance made on demand has this exact object name, spelling included; the last test
  // searches for the same name.
  EXPECT_EQ(tracker->GetObject().Name(), "Singelton_GameUserActivityManager");
}

TEST_F(ActivityTest, AHeldFingerIsInputAndPressAndReleaseAreTold) {
  tracker->NotActiveTimeEnded.Add(waiter, &Waiter::Pressed);
  tracker->NotActiveTimeStarted.Add(waiter, &Waiter::Released);
  tracker->PlayerActive.Add(waiter, &Waiter::Active);
  stage.driver.Seconds(3);
  stage.Down({100, 100});
  EXPECT_EQ(waiter->presses, 1);
  // The finger neither moves nor lifts, yet it counts as input: the idle clock stays at 0 while
  // the active one reaches 2.
  stage.driver.Seconds(2);
  EXPECT_TRUE(waiter->active);
  EXPECT_EQ(tracker->UserNotActiveTime, 0);
  EXPECT_NEAR(tracker->UserActiveTime, 2, 0.1f);
  stage.Up({100, 100});
  EXPECT_EQ(waiter->releases, 1);
  stage.driver.Frame();
  EXPECT_FALSE(waiter->active);
  // The total takes in the 3 idle seconds before the touch as well as the 2 with the finger down.
  EXPECT_NEAR(tracker->TotalSesionUserActivityTime, 5, 0.1f);
}

TEST(SingletonTest, APlacedInstanceIsFoundAndNoneIsMade) {
  testing::TouchStage stage;
  Object* placed = Object::Create("Tracker");
  // Placed before the first `Instance` call of this test, which has to return it. Both scenes are
  // searched afterwards, so an extra instance would be noticed in either.
  auto* tracker = placed->AddComponent<GameUserActivityManager>();
  EXPECT_EQ(&GameUserActivityManager::Instance(), tracker);
  for (Scene* scene : {World::Get().ActiveScene(), World::Get().PersistentScene()})
    EXPECT_EQ(scene->FindRoot("Singelton_GameUserActivityManager"), nullptr);
}

}  // namespace
}  // namespace engine
