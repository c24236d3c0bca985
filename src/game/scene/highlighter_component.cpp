#include "game/scene/highlighter_component.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/scene/pingpong.h"

namespace engine {

void HighlighterComponent::OnEnable() {
  if (PlayOnAwake) StartTween();
}

void HighlighterComponent::OnDisable() {
  SetIntensity(0);
  StopAllTasks();
}

void HighlighterComponent::StartTween() {
  SetIntensity(0);
  StartTask(Pulse());
}

void HighlighterComponent::SetIntensity(float intensity) {
  if (Light) Light->Intensity = intensity;
}

Task HighlighterComponent::Pulse() {
  co_await Seconds(Delay);
  while (true) {
    if (Light) {
      // A new peak only when the light reads exactly 0, which in practice is the first frame.
      if (Light->Intensity == 0) NextIntensity = Random::Range(From, To);
      Light->Intensity = PingPong(Speed * static_cast<float>(Time::Now()), NextIntensity);
    }
    co_await NextFrame();
  }
}

}  // namespace engine
