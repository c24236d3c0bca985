/*
 * Keeps one process-wide state, the on/off condition and its change event, and sends vibration
 * requests to the device as static plug-in calls. CallNative is the gate: a call goes out only
 * while vibration is on and the platform is allowed. A failing call moves the state to
 * kUnavailable, which SetEnabled does not lift; a process reset starts afresh.
 */
#include "content/sound/vibration.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/application.h"
#include "engine/core/trace_events.h"
#include "engine/engine.h"
#include "framework/core/catched_exception.h"
#include "framework/services/next_frame_call.h"
#include "platform/platform.h"

namespace engine {
namespace {

struct VibrationState {
  SafeEvent<bool> enabled_changed;
  int valid_state = Vibration::kOn;
};

VibrationState& State() {
  static VibrationState state;
  static const bool registered = (AddProcessReset([] { State() = VibrationState{}; }), true);
  (void)registered;
  return state;
}

platform::SettingsStore& Store() { return Application::GetPlatform().GetSettings(); }

}  // namespace

SafeEvent<bool>& Vibration::OnVibroEnabled() { return State().enabled_changed; }

int Vibration::ValidState() { return State().valid_state; }

void Vibration::SetEnabled(bool enabled, bool save_settings) {
  VibrationState& s = State();
  if (save_settings) {
    Store().SetInt(kEnabledKey, enabled ? kOn : kOff);
    NextFrameCall::SavePrefs();
  }
  // After a plug-in failure the state stays as it is, though the choice is still stored above and
  // listeners still hear the requested value.
  if (s.valid_state != kUnavailable) s.valid_state = enabled ? kOn : kOff;
  // State and store are already updated here, so a listener that throws is logged and the switch
  // still holds for the caller.
  try {
    s.enabled_changed.Invoke(enabled);
  } catch (...) {
    Utils::LogException(std::current_exception(), "Vibration");
  }
}

bool Vibration::IsEnabled() { return State().valid_state == kOn; }

void Vibration::Vibrate(int64_t milliseconds) { CallNative(kVibrateMethod, {std::to_string(milliseconds)}); }

void Vibration::CallNative(std::string_view name_method, const std::vector<std::string>& args) {
  VibrationState& s = State();
  if (s.valid_state == kUnknown) s.valid_state = Store().GetInt(kEnabledKey, kOn);
  // Tested before the call, so a platform without the plug-in returns quietly and does not reach
  // the handler that marks it as failed.
  if (s.valid_state != kOn || !IsAllowPlatform(Utils::GetTargetPlatform())) return;
  try {
    bool ok = false;
    Application::GetPlatform().GetDevice().CallStatic(kPluginClass, name_method, args, ok);
    // Thrown into the handler below so that a missing answer and an exception end alike: logged,
    // then off for the run.
    if (!ok) throw std::runtime_error(fmt::format("{}.{} did not answer", kPluginClass, name_method));
    TraceEvents::Vibrate(args.empty() ? std::string() : args.front());
  } catch (...) {
    Utils::LogException(std::current_exception(),
                        fmt::format("Vibration: {} class not found!\n", kPluginClass));
    s.valid_state = kUnavailable;
  }
}

}  // namespace engine
