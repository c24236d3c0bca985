/*
 * Turns clock readings into frame steps: the first gives 0, and a 0.5-second gap at scale 0.5
 * advances now by about 0.05.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(double real_seconds) {
  double step = s_.last_real < 0 ? 0 : real_seconds - s_.last_real;
  s_.last_real = real_seconds;
  s_.unscaled_delta = static_cast<float>(std::clamp(step, 0.0, static_cast<double>(kMaxDelta)));
  s_.delta = s_.unscaled_delta * s_.scale;
  s_.now += s_.delta;
  s_.real_now += s_.unscaled_delta;
  ++s_.frame;
}

}  // namespace engine
