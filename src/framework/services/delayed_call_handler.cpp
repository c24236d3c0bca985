#include "framework/services/delayed_call_handler.h"

#include <stdexcept>

#include "engine/core/time.h"
#include "framework/services/next_frame_call.h"

namespace engine {

DelayedCallHandler::Handle DelayedCallHandler::Invoke(Action callback, float time, bool realtime,
                                                      bool undestroyable) {
  if (!callback) throw std::invalid_argument("callback");
  if (time < Time::Delta()) {
    NextFrameCall::Add(std::move(callback));
    return 0;
  }
  return CoroutineHandler::Start(CoroutineHandler::WaitThenCall(time, std::move(callback), false, realtime),
                                 !undestroyable);
}

DelayedCallHandler::Handle DelayedCallHandler::InvokeRepeating(Action callback, float repeat_rate,
                                                               bool realtime, bool undestroyable) {
  if (!callback) throw std::invalid_argument("callback");
  if (repeat_rate <= 0) throw std::invalid_argument("cannot be zero (repeat_rate)");
  return CoroutineHandler::Start(
      CoroutineHandler::WaitThenCall(repeat_rate, std::move(callback), true, realtime), !undestroyable);
}

DelayedCallHandler::Handle DelayedCallHandler::DelayedCallScaled(Action callback, float t,
                                                                 bool undestroyable) {
  return CoroutineHandler::Start(Seconds(t), std::move(callback), !undestroyable, false);
}

}  // namespace engine
