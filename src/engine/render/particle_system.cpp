/*
 * Simulates particles from a seeded random sequence: each step ages and moves the living, removes
 * the expired, then turns emission time into births. Births draw on the sequence, so their number
 * and order decide everything that follows.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine {

ParticleSystem::ParticleSystem(const Settings& settings, std::uint64_t seed)
    : settings_(settings), seed_(seed), state_(seed) {}

float ParticleSystem::Random() {
  // SplitMix64: small, fast and the same everywhere.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 24 bits fit a float exactly, so the largest result is (2^24 - 1) / 2^24, still below
  // 1.
  return float(z >> 40) / float(1ull << 24);
}

void ParticleSystem::Emit() {
  if (int(particles_.size()) >= settings_.max_particles) return;
  // A direction inside the cone: a random angle off the axis and a random turn around it.
  const glm::vec3 axis =
      glm::length(settings_.direction) > 0 ? glm::normalize(settings_.direction) : glm::vec3(0, 1, 0);
  // A helper nearly parallel to the axis would give a cross product close to zero, which cannot be
  // normalised; a steep axis therefore uses x instead of y.
  const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  const glm::vec3 side = glm::normalize(glm::cross(axis, helper));
  const glm::vec3 other = glm::cross(axis, side);
  // The square root spreads births evenly over the cone's cross-section instead of crowding them
  // at the axis.
  const float off = settings_.spread * std::sqrt(Random());
  const float turn = glm::two_pi<float>() * Random();
  const glm::vec3 direction =
      axis * std::cos(off) + (side * std::cos(turn) + other * std::sin(turn)) * std::sin(off);
  const float speed = settings_.speed * (1 + settings_.speed_spread * (2 * Random() - 1));
  glm::vec3 offset(2 * Random() - 1, 2 * Random() - 1, 2 * Random() - 1);
  // Scaled to a random length within emit_radius; the cube root fills the ball evenly by volume,
  // and the floor avoids dividing by zero.
  offset *= settings_.emit_radius * std::cbrt(Random()) / std::max(glm::length(offset), 1e-6f);
  // The floor keeps lifetime above zero, as AppendSprites divides by it.
  const float lifetime =
      std::max(settings_.lifetime * (1 + settings_.lifetime_spread * (2 * Random() - 1)), 1e-3f);
  particles_.push_back({origin_ + offset, direction * speed, 0, lifetime});
}

void ParticleSystem::Step(float dt) {
  if (dt <= 0) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += settings_.gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  double emitting = dt;
  // Only the part of the step inside the duration emits: with duration 1, time 0.9 and dt 0.25,
  // that is 0.1 seconds.
  if (!settings_.loop) emitting = std::clamp(double(settings_.duration) - time_, 0.0, double(dt));
  time_ += dt;
  owed_ += emitting * std::max(settings_.rate, 0.0f);
  // The tolerance keeps steps that add up to a whole particle from losing it to rounding.
  constexpr double kRounding = 1e-6;
  // At rate 10 and dt 0.25, 2.5 are owed: two are born and 0.5 waits for the next step. A birth
  // refused at max_particles is still paid for, so no backlog builds up.
  while (owed_ >= 1 - kRounding) {
    owed_ -= 1;
    Emit();
  }
}

void ParticleSystem::Burst(int count) {
  for (int i = 0; i < count; ++i) Emit();
}

void ParticleSystem::Clear() { particles_.clear(); }

// Origin and settings stay as they are, including a loop flag changed since construction.
void ParticleSystem::Restart() {
  particles_.clear();
  state_ = seed_;
  time_ = 0;
  owed_ = 0;
}

void ParticleSystem::AppendSprites(std::vector<Sprite>& out, const TextureRef& texture, Blend blend,
                                   int layer) const {
  for (const Particle& p : particles_) {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    Sprite s;
    s.position = p.position;
    s.size = glm::vec2(settings_.size_start + (settings_.size_end - settings_.size_start) * t);
    s.colour = settings_.colour_start + (settings_.colour_end - settings_.colour_start) * t;
    s.texture = texture;
    s.blend = blend;
    s.layer = layer;
    out.push_back(s);
  }
}

}  // namespace engine
