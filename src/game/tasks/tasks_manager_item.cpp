#include "game/tasks/tasks_manager_item.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/tasks/tasks_manager.h"

namespace engine {

void TasksManagerItem::Activate(TaskParams params) { StartTask(Run(params)); }

Task TasksManagerItem::Run(TaskParams params) {
  co_await Seconds(params.StartDelay);
  OnTaskStarted();
  float countdown = params.WorkTime;
  while (countdown > 0) {
    countdown -= Time::Delta();
    OnTaskWork();
    co_await NextFrame();
  }
  OnTaskEnded();
  // Destroyed at the frame's end, once this run has returned, rather than stopped from inside.
  if (TasksManager* owner = owner_.Get()) owner->UnRegisterTask(*this, false);
  if (params.DestroyAfterWork) World::Get().Destroy(GetObject());
}

void TasksManagerItem::Dispose() {
  StopAllTasks();
  World::Get().Destroy(GetObject());
}

}  // namespace engine
