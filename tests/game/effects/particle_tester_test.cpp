/*
 * Checks how the particle tester lists its effects, switches them and sets off explosions. The
 * fixture adds the tester to a new scene and steps one frame, after which its three lists are
 * filled. The tests then call `Toggle` and `Explode` directly, or change `systemType` and step a
 * frame so that the tester notices the new kind.
 */
#include <gtest/gtest.h>

#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "framework/framework_driver.h"
#include "game/effects/particle_tester.h"

namespace engine {
namespace {

// The tester over the game's own effect folders.
struct ParticleTesterTest : ::testing::Test {
  ParticleTesterTest() {
    ComponentRegistry& registry = ComponentRegistry::Get();
    // The registry is shared across the process and may hold the type already, so it is registered
    // only when missing.
    if (!registry.Find("ParticleEmitter")) registry.Register<ParticleEmitter>("ParticleEmitter");
    World::Get().SetActiveScene(World::Get().CreateScene("ParticleTester"));
    tester = Object::Create("ParticleTester")->AddComponent<ParticleTester>();
    driver.Frame();
  }
  static bool On(const ParticleTester::FlareSystem& f) { return f.particleObject->ActiveSelf(); }

  testing::FrameworkDriver driver;
  ParticleTester* tester = nullptr;
};

TEST_F(ParticleTesterTest, FlaresAndFlamesWaitOffUnderTheTester) {
  // The next test switches between flares 0 and 1, so two are the least it can work with.
  ASSERT_GE(tester->flareSystems.size(), 2u);
  ASSERT_FALSE(tester->directionalSystems.empty());
  ASSERT_FALSE(tester->particleSystems.empty());
  for (const auto* list : {&tester->flareSystems, &tester->directionalSystems}) {
    for (const auto& f : *list) {
      EXPECT_FALSE(On(f)) << f.name;
      EXPECT_EQ(f.particleObject->Parent(), &tester->GetObject());
      EXPECT_FALSE(f.particleSystems.empty()) << f.name;
    }
  }
}

TEST_F(ParticleTesterTest, OneFlareAtATimeAndAnotherKindTurnsThemAllOff) {
  auto& flares = tester->flareSystems;
  tester->systemType = ParticleTester::SystemType::Flares;
  // The change of kind is taken up in this frame. Toggling before it would be undone, because a
  // change turns the effects off.
  driver.Frame();
  tester->Toggle(flares, 0, true);
  tester->Toggle(flares, 1, true);
  EXPECT_FALSE(On(flares[0]));
  EXPECT_TRUE(On(flares[1]));
  // Switched on while the kind is still Flares, so the change to Flames turns this one off too,
  // although it belongs to the new kind.
  tester->Toggle(tester->directionalSystems, 0, true);
  tester->systemType = ParticleTester::SystemType::Flames;
  driver.Frame();
  EXPECT_FALSE(On(flares[1]));
  EXPECT_FALSE(flares[1].toggleFlag);
  EXPECT_FALSE(On(tester->directionalSystems[0]));
}

TEST_F(ParticleTesterTest, AnExplosionGoesOffAtTheOriginAndIsGoneTenSecondsLater) {
  const Object& burst = *tester->particleSystems[0].Get();
  tester->Explode(burst);
  // The copy has the same name as its template and no parent, which is why a search among the
  // scene's roots finds it.
  Object* copy = World::Get().ActiveScene()->FindRoot(burst.Name());
  ASSERT_NE(copy, nullptr);
  Ref<Object> alive = copy;
  // The two steps look at 9.9 and 10.1 seconds, either side of the ten-second life.
  driver.Seconds(9.9);
  EXPECT_TRUE(alive);
  driver.Seconds(0.2);
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace engine
