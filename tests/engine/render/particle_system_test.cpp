/*
 * Steps particle systems by fixed amounts of time and checks the resulting particles by count, by
 * state and as sprites. Randomness comes from the seed given at construction, so equal seeds with
 * equal steps must agree exactly. The other tests turn off the spread in lifetime, which makes
 * counts and ages predictable by hand.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The burst comes after the last step, so its five particles are compared as they were emitted,
// next to older ones that have moved.
std::vector<ParticleSystem::Particle> Simulate(std::uint64_t seed, int steps) {
  ParticleSystem system(ParticleSystem::Settings{}, seed);
  for (int i = 0; i < steps; ++i) system.Step(1.0f / 30);
  system.Burst(5);
  return system.Particles();
}

// Floats are compared exactly and in order, with no tolerance: a replay has to repeat the same
// arithmetic, not merely come close.
bool Same(const std::vector<ParticleSystem::Particle>& a, const std::vector<ParticleSystem::Particle>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].position != b[i].position || a[i].velocity != b[i].velocity || a[i].age != b[i].age)
      return false;
  }
  return true;
}

TEST(ParticleSystem, SameSeedAndStepsGiveTheSameParticles) {
  EXPECT_TRUE(Same(Simulate(3, 45), Simulate(3, 45)));
  EXPECT_FALSE(Same(Simulate(3, 45), Simulate(4, 45)));
  ParticleSystem system(ParticleSystem::Settings{}, 3);
  for (int i = 0; i < 20; ++i) system.Step(1.0f / 30);
  // Restart must rewind the random sequence as well as drop the particles; otherwise the draws
  // used up by these 20 steps would shift the replay.
  system.Restart();
  EXPECT_TRUE(system.Particles().empty());
  for (int i = 0; i < 45; ++i) system.Step(1.0f / 30);
  system.Burst(5);
  EXPECT_TRUE(Same(system.Particles(), Simulate(3, 45)));
}

TEST(ParticleSystem, EmitsAtItsRateAndStopsWhenNotLooping) {
  ParticleSystem::Settings settings;
  settings.rate = 20;
  settings.lifetime = 10;
  settings.lifetime_spread = 0;
  settings.loop = false;
  settings.duration = 0.5f;
  ParticleSystem system(settings, 1);
  // Ten steps of 0.05 s fill the 0.5 s duration, and 20 a second over that time makes 10
  // particles. Their 10 s lifetime outlasts the test, so none die and the second round shows that
  // emission has stopped.
  for (int i = 0; i < 10; ++i) system.Step(0.05f);
  EXPECT_EQ(system.Particles().size(), 10u);
  for (int i = 0; i < 10; ++i) system.Step(0.05f);
  EXPECT_EQ(system.Particles().size(), 10u);
  // Finished waits for the last particle to go, not just for emission to end.
  EXPECT_FALSE(system.Finished());
  system.Clear();
  EXPECT_TRUE(system.Finished());
}

TEST(ParticleSystem, AgesFallUnderGravityAndFadeToTheirEndColour) {
  ParticleSystem::Settings settings;
  // With no rate, speed or radius, the one burst particle starts at rest at the origin and only
  // gravity moves it.
  settings.rate = 0;
  settings.speed = 0;
  settings.emit_radius = 0;
  settings.gravity = {0, -2, 0};
  settings.lifetime = 1;
  settings.lifetime_spread = 0;
  ParticleSystem system(settings, 9);
  system.Burst(1);
  // Five steps reach half of the 1 s life. Velocity changes before position, so the fall is 0.02 *
  // 15 = 0.3 m, not the 0.25 m of continuous motion.
  for (int i = 0; i < 5; ++i) system.Step(0.1f);
  ASSERT_EQ(system.Particles().size(), 1u);
  // Stepped motion: the sum of v after each step, v = -0.2 m/s per step.
  EXPECT_NEAR(system.Particles()[0].position.y, -0.02f * (1 + 2 + 3 + 4 + 5), 1e-5f);
  std::vector<Sprite> sprites;
  system.AppendSprites(sprites, {}, Blend::kAdditive);
  ASSERT_EQ(sprites.size(), 1u);
  const glm::vec4 halfway = (settings.colour_start + settings.colour_end) * 0.5f;
  EXPECT_NEAR(sprites[0].colour.a, halfway.a, 1e-4f);
  EXPECT_NEAR(sprites[0].size.x, (settings.size_start + settings.size_end) * 0.5f, 1e-4f);
  // This takes the age to 1.1 s, a full step past the lifetime, so rounding in the sum of steps
  // cannot decide the result.
  for (int i = 0; i < 6; ++i) system.Step(0.1f);
  EXPECT_TRUE(system.Particles().empty());
}

}  // namespace
}  // namespace engine
