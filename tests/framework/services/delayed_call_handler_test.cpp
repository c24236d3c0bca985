#include "framework/services/delayed_call_handler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "framework/framework_driver.h"

namespace engine {
namespace {

struct DelayedCallTest : ::testing::Test {
  testing::FrameworkDriver driver;
  Scene* scene = nullptr;
  int calls = 0;
  Action Count() {
    return [this] { ++calls; };
  }
  void SetUp() override {
    scene = World::Get().CreateScene("Kitchen");
    World::Get().SetActiveScene(scene);
    driver.Frames(2);  // the first frame has no length; the second has
  }
  void UnloadScene() {
    Scene* next = World::Get().CreateScene("SceneLocations");
    World::Get().SetActiveScene(next);
    World::Get().UnloadScene(*scene);
  }
};

TEST_F(DelayedCallTest, ADelayShorterThanAFrameIsANextFrameCallThatOutlivesItsScene) {
  for (float time : {0.0f, -1.0f, 0.01f}) {
    calls = 0;
    EXPECT_EQ(DelayedCallHandler::Invoke(Count(), time), 0u) << time;
    CoroutineHandler::Stop(0);
    UnloadScene();
    scene = World::Get().ActiveScene();
    EXPECT_EQ(calls, 0);
    driver.Frame();
    EXPECT_EQ(calls, 1) << time;
  }
}

TEST_F(DelayedCallTest, ASceneBoundCallDiesWithItsSceneAndAnUndestroyableOneDoesNot) {
  int kept = 0;
  EXPECT_NE(DelayedCallHandler::Invoke(Count(), 0.5f), 0u);
  DelayedCallHandler::Invoke([&] { ++kept; }, 0.5f, false, true);
  driver.Seconds(0.2);
  UnloadScene();
  EXPECT_EQ(CoroutineHandler::SceneHost(), nullptr);
  driver.Seconds(1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(kept, 1);
}

TEST_F(DelayedCallTest, EachKindOfStartChoosesItsHost) {
  struct Case {
    const char* what;
    std::function<CoroutineHandler::Handle(Action)> start;
    bool survives;
  };
  auto routine = [](Action a) -> Task {
    co_await Seconds(0.3);
    a();
  };
  const std::vector<Case> cases = {
      {"instruction and callback", [](Action a) { return CoroutineHandler::Start(Seconds(0.3), a); }, false},
      {"routine", [&](Action a) { return CoroutineHandler::Start(routine(a)); }, true},
      {"routine on the scene", [&](Action a) { return CoroutineHandler::StartOnScene(routine(a)); }, false},
      {"scaled delayed call", [](Action a) { return DelayedCallHandler::DelayedCallScaled(a, 0.3f); }, true},
      {"repeating call", [](Action a) { return DelayedCallHandler::InvokeRepeating(a, 0.3f); }, false},
  };
  for (const Case& c : cases) {
    calls = 0;
    EXPECT_NE(c.start(Count()), 0u) << c.what;
    UnloadScene();
    scene = World::Get().ActiveScene();
    driver.Seconds(0.4);
    EXPECT_EQ(calls, c.survives ? 1 : 0) << c.what;
  }
}

TEST_F(DelayedCallTest, ARepeatingCallKeepsGoingThroughFailuresAndStopsWhenAsked) {
  auto handle = DelayedCallHandler::InvokeRepeating(
      [this] {
        ++calls;
        throw std::runtime_error("bucket tipped");
      },
      0.25f, false, true);
  driver.Seconds(1.05);
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(driver.LogLines("CoroutineHandler runtime_error - bucket tipped").size(), 4u);
  CoroutineHandler::Stop(handle);
  driver.Seconds(1);
  EXPECT_EQ(calls, 4);
  CoroutineHandler::Stop(handle);  // stopping what has ended is harmless
}

TEST_F(DelayedCallTest, DuringAPauseRealTimeCallsComeOnTimeAndScaledOnesWait) {
  int real = 0;
  Time::SetScale(0);
  driver.Frame();
  DelayedCallHandler::Invoke([&] { ++real; }, 0.5f, true);
  DelayedCallHandler::Invoke(Count(), 0.5f);
  driver.Seconds(0.6);
  EXPECT_EQ(real, 1);
  EXPECT_EQ(calls, 0);
  Time::SetScale(1);
  driver.Seconds(0.6);
  EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, BadArgumentsAreThrownToTheCaller) {
  EXPECT_THROW(DelayedCallHandler::Invoke(Action(), 1), std::invalid_argument);
  EXPECT_THROW(DelayedCallHandler::InvokeRepeating(Action(), 1), std::invalid_argument);
  EXPECT_THROW(DelayedCallHandler::InvokeRepeating(Count(), 0), std::invalid_argument);
}

}  // namespace
}  // namespace engine
