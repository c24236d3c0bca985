#pragma once
#include "engine/tasks/scheduler.h"
#include "engine/tasks/task.h"
#include "framework/core/action.h"
#include "framework/services/agent_object.h"

namespace engine {

// The hosts of timed work: the persistent agent on the service container, whose tasks outlive
// every scene, and a host object "CoroutineOnScene" in the active scene, made on demand, whose
// tasks end unannounced when its scene unloads. A handle of 0 means no task.
class CoroutineHandler : public AgentObject<CoroutineHandler> {
 public:
  using Handle = TaskScheduler::TaskId;
  static constexpr const char* kSceneHostName = "CoroutineOnScene";

  // The scene host's component; its destruction ends every task on it.
  class ForThisScene : public Component {
   public:
    void OnDestroy() override;
  };

  // A wait in real time, counted from its making (and from each reset).
  class WaitRealtime : public CustomWait {
   public:
    explicit WaitRealtime(double seconds);
    bool KeepWaiting() override;
    void Reset() override;

   private:
    double delay_;
    double wait_time_;
  };

  // The routine's first step runs inside the call.
  static Handle Start(Task routine, bool bind_on_scene = false);
  // Waits for the instruction, then calls back (again and again when repeating); scene-bound
  // unless asked otherwise.
  static Handle Start(Wait instruction, Action callback, bool bind_on_scene = true, bool repeating = false);
  static Handle StartOnScene(Task routine) { return Start(std::move(routine), true); }
  // Stops the task on whichever host runs it; nothing for 0 or a finished task.
  static void Stop(Handle handle);
  static void StopAllOnScene();
  // The scene host, when there is one.
  static ForThisScene* SceneHost();

  // Routines, not started: they wait for the instruction and call back; a throwing callback is
  // logged and does not end a repeating one.
  static Task InstructionCallback(Wait instruction, Action callback, bool repeating);
  static Task WaitThenCall(double delay, Action callback, bool repeating = false, bool realtime = false);
};

}  // namespace engine
