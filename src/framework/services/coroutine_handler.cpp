#include "framework/services/coroutine_handler.h"

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "framework/core/catched_exception.h"

namespace engine {
namespace {

Ref<CoroutineHandler::ForThisScene>& SceneHostRef() {
  static Ref<CoroutineHandler::ForThisScene> host;
  return host;
}

CoroutineHandler::ForThisScene& CheckSceneHost() {
  auto& host = SceneHostRef();
  if (!host) {
    Object* object = Object::Create(CoroutineHandler::kSceneHostName, World::Get().ActiveScene());
    host = object->AddComponent<CoroutineHandler::ForThisScene>();
  }
  return *host;
}

}  // namespace

void CoroutineHandler::ForThisScene::OnDestroy() {
  if (SceneHostRef() == this) SceneHostRef().Reset();
}

CoroutineHandler::WaitRealtime::WaitRealtime(double seconds)
    : delay_(seconds), wait_time_(Time::RealNow() + seconds) {}

bool CoroutineHandler::WaitRealtime::KeepWaiting() { return Time::RealNow() < wait_time_; }

void CoroutineHandler::WaitRealtime::Reset() { wait_time_ = Time::RealNow() + delay_; }

CoroutineHandler::Handle CoroutineHandler::Start(Task routine, bool bind_on_scene) {
  if (bind_on_scene) return CheckSceneHost().StartTask(std::move(routine));
  CheckAgent();
  return Agent()->StartTask(std::move(routine));
}

CoroutineHandler::Handle CoroutineHandler::Start(Wait instruction, Action callback, bool bind_on_scene,
                                                 bool repeating) {
  return Start(InstructionCallback(std::move(instruction), std::move(callback), repeating), bind_on_scene);
}

void CoroutineHandler::Stop(Handle handle) {
  if (handle != 0) TaskScheduler::Get().Stop(handle);
}

void CoroutineHandler::StopAllOnScene() {
  if (ForThisScene* host = SceneHostRef().Get()) host->StopAllTasks();
}

CoroutineHandler::ForThisScene* CoroutineHandler::SceneHost() { return SceneHostRef().Get(); }

Task CoroutineHandler::InstructionCallback(Wait instruction, Action callback, bool repeating) {
  Wait wait = std::move(instruction);
  do {
    co_await Wait(wait);
    try {
      callback();
    } catch (...) {
      Utils::LogException(std::current_exception(), "CoroutineHandler");
    }
    // A wait of its own making starts over; the engine's waits count from each await anyway.
    if (repeating && wait.custom) wait.custom->Reset();
  } while (repeating);
}

Task CoroutineHandler::WaitThenCall(double delay, Action callback, bool repeating, bool realtime) {
  Wait instruction = realtime ? Custom(std::make_shared<WaitRealtime>(delay)) : Seconds(delay);
  return InstructionCallback(std::move(instruction), std::move(callback), repeating);
}

}  // namespace engine
