#pragma once
#include "framework/core/action.h"
#include "framework/services/agent_object.h"

namespace engine {

class Engine;

// Runs queued actions once, at the start of the next frame, in queuing order; an action queued
// while a pass runs waits for the following frame. The one service that any thread may use: its
// queue is guarded by a lock, and a frame with nothing queued reads one flag. Also coalesces saves
// of the stored settings to one per frame.
class NextFrameCall : public AgentObject<NextFrameCall> {
 public:
  // Runs the passes at the very start of each frame of this engine; without it the agent's
  // update runs them.
  static void Attach(Engine& engine);

  static void Add(Action action);
  // Queues the action unless an equal one is already waiting.
  static void AddOneTimeCall(Action action);
  static bool Contains(const Action& action);
  // One save of the stored settings on the next frame, however many writers ask.
  static void SavePrefs();

  void OnUpdate() override;

 private:
  static void FrameStartPass();
  static void Pass();
  static void EnsureAgent();
};

// The same service under the name that other threads know it by.
class MainThreadDispatcher {
 public:
  static void Enqueue(Action action) { NextFrameCall::Add(std::move(action)); }
};

}  // namespace engine
