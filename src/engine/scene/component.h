#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/core/tracked.h"
#include "engine/tasks/scheduler.h"
#include "engine/tasks/task.h"

namespace engine {

class Object;
class Transform;

// Which per-frame hooks a class overrides.
struct ComponentHooks {
  bool update = false, late_update = false, fixed_update = false;
};

// A piece of behaviour on an object. Hooks are called by the world, never from a constructor:
// OnCreate and OnEnable inside the call that adds, copies or activates (after the fields are
// set), OnStart once before the first update, OnDisable before OnDestroy. Per-frame hooks are
// called only for classes that override them.
class Component : public Tracked {
 public:
  ~Component() override;

  Object& GetObject() const { return *object_; }
  Transform& GetTransform() const;
  const std::string& Name() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool IsCreated() const { return created_; }
  // A small number for the component's run-time class, the same for every component of that
  // class during the run: the key for remembering what a class is.
  int ClassIndex() const;

  template <class T>
  T* GetComponent() const;

  // Tasks run while the object is active; switching it off or destroying it ends them.
  TaskScheduler::TaskId StartTask(Task task);
  void StopTask(TaskScheduler::TaskId id) { TaskScheduler::Get().Stop(id); }
  void StopAllTasks() { TaskScheduler::Get().StopAll(this); }

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnFixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Found from the class itself, so that no flag has to be kept by hand.
  template <class T>
  static constexpr ComponentHooks HooksOf() {
    return {!std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>,
            !std::is_same_v<decltype(&T::OnLateUpdate), void (Component::*)()>,
            !std::is_same_v<decltype(&T::OnFixedUpdate), void (Component::*)()>};
  }

 private:
  friend class Object;
  friend class World;

  Object* object_ = nullptr;
  ComponentHooks hooks_;
  bool enabled_ = true;
  bool created_ = false;  // OnCreate ran
  bool running_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;  // OnStart ran
  bool start_queued_ = false;
  bool destroying_ = false;
  int update_slot_[3] = {-1, -1, -1};
  mutable int class_index_ = -1;
};

}  // namespace engine

#include "engine/scene/object.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}
}  // namespace engine
