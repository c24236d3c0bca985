/*
 * Keeps the list of running tasks and finds or creates the manager that owns it. GetClearTask
 * makes a task, gives it its owner and registers it; the caller still has to activate it.
 */
#include "game/tasks/tasks_manager.h"

#include <string>

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "game/tasks/tasks_manager_item.h"

namespace engine {
namespace {

Ref<TasksManager>& Current() {
  static Ref<TasksManager> current;
  static const bool registered = (AddProcessReset([] { Current().Reset(); }), true);
  (void)registered;
  return current;
}

}  // namespace

TasksManager& TasksManager::Instance() {
  // A manager already being destroyed is passed over, and a new one is made in its place.
  if (TasksManager* manager = Current().Get(); manager && !manager->GetObject().IsDestroying())
    return *manager;
  return *Object::Create("TasksManager")->AddComponent<TasksManager>();
}

void TasksManager::OnCreate() { Current() = this; }

TasksManagerItem& TasksManager::GetClearTask(std::string_view task_name) {
  auto* task = Object::Create("Task: " + std::string(task_name))->AddComponent<TasksManagerItem>();
  task->Init(this);
  RegisterTask(*task);
  return *task;
}

void TasksManager::RegisterTask(TasksManagerItem& task) { task_items_.emplace_back(&task); }

void TasksManager::UnRegisterTask(TasksManagerItem& task, bool destroy_after_unregister) {
  // Removes every entry for the task, as RegisterTask does not look for duplicates.
  std::erase_if(task_items_, [&](const Ref<TasksManagerItem>& t) { return t == &task; });
  if (destroy_after_unregister) task.Dispose();
}

void TasksManager::DisposseTasks() {
  // The list is emptied before the first Dispose, so nothing reached from there can alter the list
  // being walked.
  auto tasks = std::move(task_items_);
  task_items_.clear();
  for (auto& task : tasks)
    if (task) task->Dispose();
}

}  // namespace engine
