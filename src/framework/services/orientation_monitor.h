#pragma once
#include "framework/core/safe_event.h"
#include "framework/services/agent_object.h"

namespace engine {

// Tells its handlers when the screen turns between landscape and portrait. On a device whose
// rotation is locked to one of the two, subscribing does nothing; the per-frame check runs
// only while someone listens.
class OrientationMonitor : public AgentObject<OrientationMonitor> {
 public:
  template <class O>
  static void AddOnOrientationChanged(O* owner, void (O::*method)()) {
    if (!CanTurn()) return;
    Listening().Add(owner, method);
    Listen();
  }
  template <class O>
  static void RemoveOnOrientationChanged(O* owner, void (O::*method)()) {
    Listening().Remove(owner, method);
    StopWhenUnheard();
  }
  static void AddOnOrientationChanged(void (*function)());
  static void RemoveOnOrientationChanged(void (*function)());

  // The orientation class last seen; makes the agent when needed.
  static bool IsLandscape();
  // Landscape left or right; every other orientation counts as portrait.
  static bool CheckLandscapeOrientation();

  void OnUpdate() override;

 private:
  static SafeEvent<>& Listening();
  static bool CanTurn();
  static void Listen();
  static void StopWhenUnheard();
  void OnAgentCreate() override;

  bool landscape_ = false;
};

}  // namespace engine
