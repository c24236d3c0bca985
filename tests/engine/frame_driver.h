#pragma once
#include "engine/animation/animation_system.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tweens.h"

namespace engine::testing {

// Steps the world and the tasks in the frame loop's order, 60 frames a second, without a
// platform: enough for the object model and tasks.
class FrameDriver {
 public:
  FrameDriver() { ResetProcessState(); }
  ~FrameDriver() { ResetProcessState(); }

  void Frame() {
    real_ += 1.0 / 60;
    Time::BeginFrame(real_);
    World& w = World::Get();
    w.RunStarts();
    w.RunUpdates();
    TaskScheduler::Get().Run(TaskScheduler::Stage::Update);
    Tweens::Get().Step();
    AnimationSystem::Get().Step();
    w.RunLateUpdates();
    SceneLoading::Get().Step();
    w.FlushDestroyed();
    TaskScheduler::Get().Run(TaskScheduler::Stage::EndOfFrame);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

 private:
  double real_ = 0;
};

}  // namespace engine::testing
