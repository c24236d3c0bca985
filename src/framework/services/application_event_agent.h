#pragma once
#include "framework/core/safe_event.h"
#include "framework/services/agent_object.h"

namespace engine {

// Relays the application's pause, focus and quit notifications as safe events, and saves the
// stored settings when the application quits. The agent exists from the first subscription.
class ApplicationEventAgent : public AgentObject<ApplicationEventAgent> {
 public:
  template <class O>
  static void AddOnPause(O* owner, void (O::*method)(bool)) {
    CheckAgent();
    PauseEvent().Add(owner, method);
  }
  template <class O>
  static void RemoveOnPause(O* owner, void (O::*method)(bool)) {
    PauseEvent().Remove(owner, method);
  }
  static void AddOnPause(void (*function)(bool)) {
    CheckAgent();
    PauseEvent().Add(function);
  }
  static void RemoveOnPause(void (*function)(bool)) { PauseEvent().Remove(function); }

  template <class O>
  static void AddOnFocus(O* owner, void (O::*method)(bool)) {
    CheckAgent();
    FocusEvent().Add(owner, method);
  }
  template <class O>
  static void RemoveOnFocus(O* owner, void (O::*method)(bool)) {
    FocusEvent().Remove(owner, method);
  }
  static void AddOnFocus(void (*function)(bool)) {
    CheckAgent();
    FocusEvent().Add(function);
  }
  static void RemoveOnFocus(void (*function)(bool)) { FocusEvent().Remove(function); }

  template <class O>
  static void AddOnQuit(O* owner, void (O::*method)()) {
    CheckAgent();
    QuitEvent().Add(owner, method);
  }
  template <class O>
  static void RemoveOnQuit(O* owner, void (O::*method)()) {
    QuitEvent().Remove(owner, method);
  }
  static void AddOnQuit(void (*function)()) {
    CheckAgent();
    QuitEvent().Add(function);
  }
  static void RemoveOnQuit(void (*function)()) { QuitEvent().Remove(function); }

 private:
  static SafeEvent<bool>& PauseEvent();
  static SafeEvent<bool>& FocusEvent();
  static SafeEvent<>& QuitEvent();

  void OnAgentCreate() override;
  void OnAgentDestroy() override;
  void ApplicationPaused(bool paused);
  void ApplicationFocused(bool focused);
  void ApplicationQuitting();
};

}  // namespace engine
