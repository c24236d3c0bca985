/*
 * Copies the component's fields into a particle system when it is enabled or played, then steps
 * that system each update and turns its particles into sprites on collection.
 */
#include "engine/render/particle_emitter.h"

#include "engine/core/time.h"
#include "engine/render/soft_textures.h"
#include "engine/scene/transform.h"

namespace engine {

void ParticleEmitter::Play() {
  ParticleSystem::Settings s;
  s.rate = Rate;
  s.lifetime = Lifetime;
  s.speed = Speed;
  s.spread = Spread;
  s.direction = Direction;
  s.gravity = Gravity;
  s.size_start = SizeStart;
  s.size_end = SizeEnd;
  s.colour_start = ColourStart;
  s.colour_end = ColourEnd;
  s.loop = Loop;
  s.duration = Duration;
  // A new system replaces the old one with its particles. Settings without a field here, such as
  // max_particles, keep their defaults.
  system_ = std::make_unique<ParticleSystem>(s, std::uint64_t(Seed));
  system_->SetOrigin(GetTransform().Position());
}

void ParticleEmitter::Clear() {
  if (system_) system_->Clear();
}

void ParticleEmitter::SetLoop(bool loop) {
  // The field is changed too, so a later Play keeps the choice.
  Loop = loop;
  if (system_) system_->SetLoop(loop);
}

void ParticleEmitter::OnEnable() { Play(); }

void ParticleEmitter::OnUpdate() {
  if (!system_) return;
  // Moved before the step, so births use the current position; particles already in the air stay
  // on their own paths.
  system_->SetOrigin(GetTransform().Position());
  system_->Step(Time::Delta());
}

void ParticleEmitter::Collect(SceneFrame& out) const {
  if (system_) system_->AppendSprites(out.frame.sprites, SoftTexture(Texture), Blend, GetObject().Layer());
}

}  // namespace engine
