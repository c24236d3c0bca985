/*
 * Runs named tasks through their life of delay, work and end, and checks the manager that creates,
 * counts and disposes of them. Activate takes the delay, the working time and whether the task is
 * destroyed at its end; the driver's frames then carry it along. A Recorder attached before
 * activation keeps the frame number of each event, so tests can check order and timing as well as
 * counts.
 */
#include "game/tasks/tasks_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "framework/framework_driver.h"
#include "game/tasks/tasks_manager_item.h"

namespace engine {
namespace {

// Writes down the frame of each event and the countdown it implies.
struct Recorder : Tracked {
  std::vector<uint64_t> started, work, ended;
  void Started() { started.push_back(Time::FrameCount()); }
  void Work() { work.push_back(Time::FrameCount()); }
  void Ended() { ended.push_back(Time::FrameCount()); }
  // Call this before Activate, or the early events can be missed.
  void Listen(TasksManagerItem& task) {
    task.OnTaskStarted.Add(this, &Recorder::Started);
    task.OnTaskWork.Add(this, &Recorder::Work);
    task.OnTaskEnded.Add(this, &Recorder::Ended);
  }
};

struct TasksManagerTest : ::testing::Test {
  testing::FrameworkDriver driver;
  Recorder rec;
  void SetUp() override {
    World::Get().SetActiveScene(World::Get().CreateScene("Yard"));
    driver.Frames(2);
  }
  // This runs before the fixture's members are destroyed, so the driver and the recorder still
  // exist during the reset.
  void TearDown() override { ResetProcessState(); }
};

TEST_F(TasksManagerTest, ZeroDelayStartsNextFrameAndWorksUntilTheCountdownRunsOut) {
  TasksManager& manager = TasksManager::Instance();
  TasksManagerItem& task = manager.GetClearTask("Glow");
  EXPECT_EQ(task.GetObject().Name(), "Task: Glow");
  EXPECT_EQ(manager.Count(), 1u);
  rec.Listen(task);
  const uint64_t activated = Time::FrameCount();
  // Taken while the task is alive: after its end the task reference is dangling, and only the Ref
  // can tell that the object is gone.
  Ref<Object> object(&task.GetObject());
  task.Activate({0, 0.05f, true});
  driver.Frames(10);
  ASSERT_EQ(rec.started.size(), 1u);
  EXPECT_EQ(rec.started[0], activated + 1);
  // The first work event falls in the same frame as the start.
  EXPECT_EQ(rec.work.front(), rec.started[0]);
  // 0.05 s at 60 frames a second is 3 frames; float rounding in the countdown may allow a fourth.
  EXPECT_GE(rec.work.size(), 3u);
  EXPECT_LE(rec.work.size(), 4u);
  ASSERT_EQ(rec.ended.size(), 1u);
  EXPECT_GT(rec.ended[0], rec.work.back());
  EXPECT_EQ(manager.Count(), 0u);
  EXPECT_FALSE(object);
}

TEST_F(TasksManagerTest, EndedTaskWithoutDestroyStaysAndCanRunAgain) {
  TasksManagerItem& task = TasksManager::Instance().GetClearTask("Twice");
  rec.Listen(task);
  task.Activate({0.1f, 0, false});
  // The 0.1 s delay is 6 frames, so nothing has started after 5, and all is over after 10.
  driver.Frames(5);
  EXPECT_TRUE(rec.started.empty());
  driver.Frames(5);
  EXPECT_EQ(rec.started.size(), 1u);
  // With no working time the task goes from its start to its end without a single work event.
  EXPECT_TRUE(rec.work.empty());
  EXPECT_EQ(rec.ended.size(), 1u);
  task.Activate({0, 0, false});
  driver.Frames(3);
  EXPECT_EQ(rec.ended.size(), 2u);
}

TEST_F(TasksManagerTest, PauseFreezesTheDelay) {
  TasksManagerItem& task = TasksManager::Instance().GetClearTask("Frozen");
  rec.Listen(task);
  task.Activate({0.1f, 0, false});
  Time::SetScale(0);
  // Thirty frames would be half a second, five times the delay, if the time scale were not zero.
  driver.Frames(30);
  EXPECT_TRUE(rec.started.empty());
  Time::SetScale(1);
  driver.Frames(10);
  EXPECT_EQ(rec.started.size(), 1u);
}

TEST_F(TasksManagerTest, DisposingStopsTheRunWithoutAnEndAndSkipsTheGone) {
  TasksManager& manager = TasksManager::Instance();
  TasksManagerItem& kept = manager.GetClearTask("Kept");
  TasksManagerItem& gone = manager.GetClearTask("Gone");
  rec.Listen(kept);
  kept.Activate({0, 1, true});
  driver.Frames(3);
  // Destroyed behind the manager's back, without being unregistered, so the disposal below meets
  // an entry whose task no longer exists.
  World::Get().Destroy(gone.GetObject());
  driver.Frames(1);
  Ref<Object> kept_object(&kept.GetObject());
  manager.DisposseTasks();
  driver.Frames(3);
  EXPECT_EQ(manager.Count(), 0u);
  EXPECT_FALSE(kept_object);
  // Disposal cuts the task off within its second of work, and its listeners hear no end.
  EXPECT_TRUE(rec.ended.empty());

  Object* stray_object = Object::Create("Stray");
  auto* stray = stray_object->AddComponent<TasksManagerItem>();
  Ref<Object> stray_ref(stray_object);
  // This task was added directly and not through GetClearTask; unregistering it with the destroy
  // flag must still remove its object.
  manager.UnRegisterTask(*stray, true);
  driver.Frames(1);
  EXPECT_FALSE(stray_ref);
}

TEST_F(TasksManagerTest, NewManagerAfterItsSceneEnds) {
  TasksManager* first = &TasksManager::Instance();
  EXPECT_EQ(&TasksManager::Instance(), first);
  Scene* yard = World::Get().ActiveScene();
  // The new scene becomes active before the old one is unloaded, and the next call to Instance
  // must build its manager there.
  World::Get().SetActiveScene(World::Get().CreateScene("Map"));
  World::Get().UnloadScene(*yard);
  driver.Frames(2);
  TasksManager& second = TasksManager::Instance();
  EXPECT_EQ(second.GetObject().GetScene(), World::Get().ActiveScene());
}

}  // namespace
}  // namespace engine
