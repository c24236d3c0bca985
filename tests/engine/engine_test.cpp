/*
 * Runs the whole engine on a simulated platform and checks the timing of fixed steps, the order of
 * work within a frame, and how window events reach the application. Each test builds the platform
 * before the engine that refers to it, then advances time by calling Frame or Run.
 */
#include "engine/engine.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/application.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "platform/simulated/simulated_platform.h"
#include "platform/temp_folder.h"

namespace engine {
namespace {

struct Counter : Component {
  int fixed = 0, updates = 0;
  std::vector<uint64_t>* order = nullptr;
  void OnFixedUpdate() override { ++fixed; }
  void OnUpdate() override {
    ++updates;
    // Encodes the frame and the phase in one number: 12 is the update of frame 1, and the frame
    // start handler writes 11.
    if (order) order->push_back(Time::FrameCount() * 10 + 2);
  }
};

struct PauseListener : Tracked {
  std::vector<bool> seen;
  void Heard(bool paused) { seen.push_back(paused); }
};

class EngineTest : public ::testing::Test {
 protected:
  platform::SimulatedPlatform::Options Options() {
    platform::SimulatedPlatform::Options o;
    o.data_folder = folder.Path();
    return o;
  }
  // A fixture member, so the folder outlives the platform that each test body creates on it.
  TempFolder folder;
};

TEST_F(EngineTest, FixedStepsFollowScaledTimeAndStopAtTimeScaleZero) {
  platform::SimulatedPlatform p(Options());
  Engine engine(p);
  auto* counter = Object::Create("c")->AddComponent<Counter>();
  for (int i = 0; i < 61; ++i) engine.Frame();
  // 61 frames at 60 a second span about one second, which holds about 50 fixed steps.
  EXPECT_NEAR(counter->fixed, 50, 1);
  EXPECT_EQ(counter->updates, 61);  // starts and updates in the first frame
  Time::SetScale(0);
  int before = counter->fixed;
  for (int i = 0; i < 60; ++i) engine.Frame();
  EXPECT_EQ(counter->fixed, before);
  // Real time ignores the scale: the 60 frames run at scale zero still count, making about two
  // seconds.
  EXPECT_NEAR(Time::RealNow(), 2, 0.02);
}

TEST_F(EngineTest, TheFrameStartComesBeforeEverythingElseOfItsFrame) {
  platform::SimulatedPlatform p(Options());
  Engine engine(p);
  std::vector<uint64_t> order;
  auto* counter = Object::Create("c")->AddComponent<Counter>();
  counter->order = &order;
  struct Starter : Tracked {
    std::vector<uint64_t>* order;
    void Run() { order->push_back(Time::FrameCount() * 10 + 1); }
  } starter;
  starter.order = &order;
  engine.FrameStart().Add(&starter, &Starter::Run);
  engine.Frame();
  engine.Frame();
  EXPECT_EQ(order, (std::vector<uint64_t>{11, 12, 21, 22}));
}

TEST_F(EngineTest, MinimisingPausesTheApplicationAndQuitEndsTheLoop) {
  platform::SimulatedPlatform p(Options());
  Engine engine(p);
  PauseListener listener;
  Application::Paused().Add(&listener, &PauseListener::Heard);
  using Type = platform::InputEvent::Type;
  p.GetInput().Push({Type::Minimised});
  engine.Frame();
  EXPECT_TRUE(Application::IsPaused());
  p.GetInput().Push({Type::Restored});
  // Both events are queued before the loop runs, so the listener must hear of the restore even
  // though quitting ends the loop.
  p.GetInput().Push({Type::Quit});
  engine.Run();  // returns after the quitting frame
  EXPECT_EQ(listener.seen, (std::vector<bool>{true, false}));
  EXPECT_FALSE(engine.Running());
}

}  // namespace
}  // namespace engine
