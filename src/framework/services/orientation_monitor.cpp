#include "framework/services/orientation_monitor.h"

#include "engine/application.h"
#include "engine/engine.h"
#include "platform/platform.h"

namespace engine {
namespace {

void ResetListening();

SafeEvent<>& ChangedEvent() {
  static SafeEvent<> changed;
  static const bool registered = (AddProcessReset(&ResetListening), true);
  (void)registered;
  return changed;
}

void ResetListening() { ChangedEvent().Clear(); }

platform::Device* DeviceOrNull() {
  return Application::HasPlatform() ? &Application::GetPlatform().GetDevice() : nullptr;
}

}  // namespace

SafeEvent<>& OrientationMonitor::Listening() { return ChangedEvent(); }

bool OrientationMonitor::CanTurn() {
  using platform::Orientation;
  platform::Device* device = DeviceOrNull();
  if (!device) return false;
  const bool landscape =
      device->AutoRotation(Orientation::LandscapeLeft) || device->AutoRotation(Orientation::LandscapeRight);
  const bool portrait =
      device->AutoRotation(Orientation::Portrait) || device->AutoRotation(Orientation::PortraitUpsideDown);
  return landscape && portrait;
}

void OrientationMonitor::Listen() {
  CheckAgent();
  Agent()->SetEnabled(true);
}

void OrientationMonitor::StopWhenUnheard() {
  if (Listening()) return;
  if (OrientationMonitor* agent = Agent()) agent->SetEnabled(false);
}

void OrientationMonitor::AddOnOrientationChanged(void (*function)()) {
  if (!CanTurn()) return;
  Listening().Add(function);
  Listen();
}

void OrientationMonitor::RemoveOnOrientationChanged(void (*function)()) {
  Listening().Remove(function);
  StopWhenUnheard();
}

bool OrientationMonitor::IsLandscape() {
  CheckAgent();
  return Agent()->landscape_;
}

bool OrientationMonitor::CheckLandscapeOrientation() {
  using platform::Orientation;
  platform::Device* device = DeviceOrNull();
  if (!device) return false;
  const Orientation o = device->ScreenOrientation();
  return o == Orientation::LandscapeLeft || o == Orientation::LandscapeRight;
}

void OrientationMonitor::OnAgentCreate() { landscape_ = CheckLandscapeOrientation(); }

void OrientationMonitor::OnUpdate() {
  if (!IsAgent() || !Listening() || CheckLandscapeOrientation() == landscape_) return;
  landscape_ = !landscape_;
  Log::Error("Changed");
  Listening().Invoke();
}

}  // namespace engine
