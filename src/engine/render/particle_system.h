#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/sprite.h"

namespace engine {

// Sparks, dust and fireflies on the CPU: seeded, stepped by the time it is given, so the same seed
// and steps give the same particles on any machine, with or without a screen. Drawn as sprites.
class ParticleSystem {
 public:
  struct Settings {
    float rate = 10;               // particles a second while emitting
    float lifetime = 1.5f;         // seconds
    float lifetime_spread = 0.3f;  // fraction either way
    glm::vec3 direction{0, 1, 0};
    float spread = 0.5f;  // radians of the cone around direction
    float speed = 0.5f;   // metres a second at birth
    float speed_spread = 0.3f;
    glm::vec3 gravity{0, -0.3f, 0};
    float emit_radius = 0.05f;  // births fill a ball this wide around the origin
    float size_start = 0.08f;
    float size_end = 0.02f;
    glm::vec4 colour_start{1, 0.9f, 0.6f, 1};
    glm::vec4 colour_end{1, 0.5f, 0.3f, 0};
    bool loop = true;    // emits for ever; otherwise only for `duration`
    float duration = 1;  // seconds of emission when not looping
    int max_particles = 512;
  };

  struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;
    float lifetime;
  };

  explicit ParticleSystem(const Settings& settings, std::uint64_t seed = 1);

  void SetOrigin(const glm::vec3& origin) { origin_ = origin; }
  // Turning looping off mid-run lets the particles in the air die out.
  void SetLoop(bool loop) { settings_.loop = loop; }
  bool Looping() const { return settings_.loop; }
  // Advances by dt seconds: ages, moves and emits.
  void Step(float dt);
  // Emits count particles now, whatever the rate.
  void Burst(int count);
  // Removes every particle; emission goes on.
  void Clear();
  // Back to the start: no particles, emission time and random sequence as at construction.
  void Restart();

  const std::vector<Particle>& Particles() const { return particles_; }
  bool Finished() const { return !settings_.loop && time_ >= settings_.duration && particles_.empty(); }
  // Appends one camera-facing sprite per particle, coloured and sized by its age.
  void AppendSprites(std::vector<Sprite>& out, const TextureRef& texture, Blend blend, int layer = 0) const;

 private:
  float Random();  // uniform in [0, 1)
  void Emit();

  Settings settings_;
  std::uint64_t seed_;
  std::uint64_t state_;
  glm::vec3 origin_{0};
  double time_ = 0;  // seconds since the start; double so that long runs stay exact
  double owed_ = 0;  // fraction of a particle carried to the next step
  std::vector<Particle> particles_;
};

}  // namespace engine
