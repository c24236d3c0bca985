#pragma once
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

class TasksManagerItem;

// The scene's register of timed jobs, each made on an object of its own.
class TasksManager : public Component {
 public:
  // The current manager; a new "TasksManager" object in the active scene when there is none.
  static TasksManager& Instance();

  // A new registered task on a new object "Task: " + name.
  TasksManagerItem& GetClearTask(std::string_view task_name);
  void RegisterTask(TasksManagerItem& task);
  // Disposes of the task when asked, registered or not.
  void UnRegisterTask(TasksManagerItem& task, bool destroy_after_unregister);
  // Disposes of every registered task still there and forgets them all.
  void DisposseTasks();
  size_t Count() const { return task_items_.size(); }

  void OnCreate() override;

  template <class D>
  static void Describe(D&) {}

 private:
  std::vector<Ref<TasksManagerItem>> task_items_;
};

}  // namespace engine
