#pragma once
#include <vector>

#include "framework/core/safe_event.h"
#include "framework/services/agent_object.h"
#include "platform/input.h"

namespace engine {

// Passes every watched key that goes down to all its listeners, the back key first among the
// keys. It polls only while someone listens, and never during a scene change: a key pressed
// then is not reported, even when still held after it. The agent is made on the first listener.
class KeyListener : public AgentObject<KeyListener> {
 public:
  using Key = platform::Key;

  template <class O>
  static void AddOnKeyPressed(O* owner, void (O::*method)(Key)) {
    CheckAgent();
    Event().Add(owner, method);
    Agent()->SetEnabled(true);
  }
  static void AddOnKeyPressed(void (*function)(Key)) {
    CheckAgent();
    Event().Add(function);
    Agent()->SetEnabled(true);
  }
  template <class O>
  static void RemoveOnKeyPressed(O* owner, void (O::*method)(Key)) {
    Event().Remove(owner, method);
    StopWhenUnheard();
  }
  static void RemoveOnKeyPressed(void (*function)(Key)) {
    Event().Remove(function);
    StopWhenUnheard();
  }

  // Watches the key (listed once, in the order first added).
  static void AddKey(Key key);
  template <class O>
  static void AddKey(Key key, O* owner, void (O::*method)(Key)) {
    StartWhenFirstKey(true);
    ListKey(key);
    AddOnKeyPressed(owner, method);
  }
  static void AddKey(Key key, void (*function)(Key)) {
    StartWhenFirstKey(true);
    ListKey(key);
    AddOnKeyPressed(function);
  }
  static void RemoveKey(Key key);
  static const std::vector<Key>& Keys() { return KeysToCheck(); }
  // True while the agent polls.
  static bool IsPolling() { return Agent() && Agent()->Enabled(); }

  void OnUpdate() override;

 private:
  void OnAgentCreate() override;
  static SafeEvent<Key>& Event();
  static std::vector<Key>& KeysToCheck();
  static void ListKey(Key key);
  static void StartWhenFirstKey(bool has_listener);
  static void StopWhenUnheard();
};

}  // namespace engine
