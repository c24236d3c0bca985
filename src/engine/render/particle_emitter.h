#pragma once
#include <memory>
#include <string>

#include "engine/render/particle_system.h"
#include "engine/render/scene_frame.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace engine {

// Sparks, dust or fireflies rising from the object's position. Stepped by game time in the
// update, with or without a screen, so the same seed gives the same particles; starts afresh
// each time it is shown. The fields take effect at the next start (Play, Restart, shown).
class ParticleEmitter : public Component, public Drawable {
 public:
  float Rate = 10;        // particles a second
  float Lifetime = 1.5f;  // seconds
  float Speed = 0.5f;     // metres a second at birth
  float Spread = 0.5f;    // radians of the cone around Direction
  glm::vec3 Direction{0, 1, 0};
  glm::vec3 Gravity{0, -0.3f, 0};
  float SizeStart = 0.08f;  // metres
  float SizeEnd = 0.02f;
  glm::vec4 ColourStart{1, 0.9f, 0.6f, 1};
  glm::vec4 ColourEnd{1, 0.5f, 0.3f, 0};
  bool Loop = true;
  float Duration = 1;  // seconds of emission when not looping
  int Seed = 1;
  engine::Blend Blend = engine::Blend::kScreen;
  std::string Texture = "glow";  // a built-in soft texture; plain when empty

  template <class D>
  static void Describe(D& d) {
    d.Field("Rate", &ParticleEmitter::Rate);
    d.Field("Lifetime", &ParticleEmitter::Lifetime);
    d.Field("Speed", &ParticleEmitter::Speed);
    d.Field("Spread", &ParticleEmitter::Spread);
    d.Field("Direction", &ParticleEmitter::Direction);
    d.Field("Gravity", &ParticleEmitter::Gravity);
    d.Field("SizeStart", &ParticleEmitter::SizeStart);
    d.Field("SizeEnd", &ParticleEmitter::SizeEnd);
    d.Field("ColourStart", &ParticleEmitter::ColourStart);
    d.Field("ColourEnd", &ParticleEmitter::ColourEnd);
    d.Field("Loop", &ParticleEmitter::Loop);
    d.Field("Duration", &ParticleEmitter::Duration);
    d.Field("Seed", &ParticleEmitter::Seed);
    d.Field("Blend", &ParticleEmitter::Blend);
    d.Field("Texture", &ParticleEmitter::Texture);
    d.Method("Play", &ParticleEmitter::Play);
    d.Method("Clear", &ParticleEmitter::Clear);
    d.Method("Restart", &ParticleEmitter::Restart);
  }

  // Starts again from no particles, with the fields as they are now.
  void Play();
  void Restart() { Play(); }
  // Removes the particles in the air; emission goes on.
  void Clear();
  // Takes effect at once: turned off, the particles in the air die out and no more are born.
  void SetLoop(bool loop);
  // Null before the emitter is first shown.
  const ParticleSystem* System() const { return system_.get(); }

  void OnEnable() override;
  void OnUpdate() override;
  void Collect(SceneFrame& out) const override;

 private:
  std::unique_ptr<ParticleSystem> system_;
};

}  // namespace engine
