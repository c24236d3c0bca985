/*
 * Runs a marker from Activate to its destruction, with one task that counts the time down and sets
 * the scale each frame.
 */
#include "game/scene/help_marker_base.h"

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "game/scene/pingpong.h"

namespace engine {
namespace {
constexpr float kPulseLength = 1;  // the scale wave's half period, seconds
constexpr float kSmallestScale = 0.5f;
}  // namespace

void HelpMarkerBase::Activate(float timeInSec) {
  shown_ = true;
  GetObject().SetActive(true);
  StartTask(Lifetime(timeInSec));
}

void HelpMarkerBase::OnDisable() {
  // A marker never activated may be switched off and kept; one already being destroyed is not
  // destroyed again.
  if (shown_ && !GetObject().IsDestroying()) Deactivate();
}

void HelpMarkerBase::Deactivate() { World::Get().Destroy(GetObject()); }

Task HelpMarkerBase::Lifetime(float t) {
  while (GetObject().ActiveInHierarchy() && t > 0) {
    t -= Time::Delta();
    // At time 1.25 the wave gives 0.75, so the scale is 1.25.
    const float s = PingPong(static_cast<float>(Time::Now()), kPulseLength) + kSmallestScale;
    GetTransform().SetLocalScale({s, s, s});
    co_await NextFrame();
  }
  Deactivate();
}

}  // namespace engine
