/*
 * Shows an object with its particle effect and hides it again from a timed task.
 */
#include "game/effects/success_particle.h"

#include "engine/render/particle_emitter.h"
#include "engine/scene/object.h"

namespace engine {

void SuccessParticle::Activate(float active_time) {
  GetObject().SetActive(true);
  if (auto* emitter = GetObject().GetComponent<ParticleEmitter>()) emitter->Play();
  _activeTime = active_time;
  StartTask(HideAfter(_activeTime));
}

// This result can be passed to Activate to keep the object visible for the effect's Duration.
float SuccessParticle::GetActiveTime() const {
  const auto* emitter = GetObject().GetComponent<ParticleEmitter>();
  return emitter ? emitter->Duration : 0.0f;
}

// A waiting HideAfter still uses the object, so it is stopped here.
void SuccessParticle::OnDestroy() { StopAllTasks(); }

Task SuccessParticle::HideAfter(float seconds) {
  co_await Seconds(seconds);
  GetObject().SetActive(false);
}

}  // namespace engine
