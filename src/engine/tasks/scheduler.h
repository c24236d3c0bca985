#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tasks/task.h"

namespace engine {

class Component;

// Runs every started task at the right point of the frame. A task belongs to a component and
// ends with it; its first step runs inside Start. Awaited tasks are kept as a stack and
// flattened, so only waits take time.
class TaskScheduler {
 public:
  using TaskId = uint64_t;
  enum class Stage { Update, FixedStep, EndOfFrame };

  static TaskScheduler& Get();

  // Runs the first step now; 0 when the task ended (or failed) in that step.
  TaskId Start(Component* owner, Task task);
  // Ends a task. A task that is running right now goes on to its next wait, then ends.
  void Stop(TaskId id);
  // Ends every task of the owner that exists now; tasks it starts afterwards survive.
  void StopAll(const Component* owner);
  bool IsRunning(TaskId id) const;
  size_t Count() const;

  // Resumes the tasks whose wait is over at this stage of the frame.
  void Run(Stage stage);
  void Reset();

 private:
  struct Running;
  void Step(Running& r);
  void Arm(Running& r);
  bool Ready(Running& r, Stage stage) const;
  void Sweep();

  std::vector<std::unique_ptr<Running>> tasks_;
  TaskId next_id_ = 1;
  int depth_ = 0;
};

}  // namespace engine
