#pragma once
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace engine {

class TasksManager;

// One timed job on an object of its own: waits its start delay, works every frame for its work
// time, then ends and leaves its manager, destroying its object when asked.
class TasksManagerItem : public Component {
 public:
  // Seconds of game time.
  struct TaskParams {
    TaskParams(float startdelay, float work_time, bool destroy_after_work)
        : StartDelay(startdelay), WorkTime(work_time), DestroyAfterWork(destroy_after_work) {}
    float StartDelay;
    float WorkTime;
    bool DestroyAfterWork;
  };

  Event<> OnTaskStarted;
  Event<> OnTaskWork;
  Event<> OnTaskEnded;

  void Init(TasksManager* owner) { owner_ = owner; }
  TasksManager* GetOwner() const { return owner_.Get(); }
  void Activate(TaskParams params);
  // Ends the run without its end event and destroys the object.
  void Dispose();

  void OnDestroy() override { StopAllTasks(); }

  template <class D>
  static void Describe(D&) {}

 private:
  Task Run(TaskParams params);

  Ref<TasksManager> owner_;
};

}  // namespace engine
