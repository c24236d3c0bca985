/*
 * Moves a simulated pointer over props and checks what RaycastSystem finds under it and whom it
 * tells. Lamp turns the notifications about itself into "name status" lines in the shared list
 * told, which SetUp clears for each test. CastAt moves the pointer first and then casts, so one
 * call yields one round of notifications.
 */
#include "game/input/raycast_system.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "game/input/interactive_object.h"
#include "game/touch_stage.h"

namespace engine {
namespace {

std::vector<std::string> told;

class Lamp : public InteractiveObject {
 public:
  void RaycastSystemOnCast(RaycastSystem::CastStatus status, const CastHit&,
                           InteractiveObject* about) override {
    // Each interactive object adds its own handler to the shared onCast event and so also hears
    // about the others; without this check, one change would be written down by both lamps.
    if (about != this) return;
    // Indexed by the status value, so the order has to match CastStatus.
    static constexpr const char* kNames[] = {"none", "enter", "stay", "exit"};
    told.push_back(GetObject().Name() + " " + kNames[static_cast<int>(status)]);
  }
};

class RaycastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    told.clear();
    caster = stage.camera_object->AddComponent<RaycastSystem>();
    lamp = stage.Prop("Lamp", {-4, 0});
    lamp->AddComponent<Lamp>();
    candle = stage.Prop("Candle", {0, 0});
    candle->AddComponent<Lamp>();
    // Has no Lamp, so moving onto it produces just the exit of the object before it.
    stage.Prop("Wall", {4, 0});
  }
  void CastAt(glm::vec2 world) {
    stage.Move(stage.At(world));
    caster->CastRayForward(Physics::kDefaultLayers);
  }

  testing::TouchStage stage;
  RaycastSystem* caster = nullptr;
  Object *lamp = nullptr, *candle = nullptr;
};

TEST_F(RaycastTest, TheNotificationCastFollowsThePointerFromObjectToObject) {
  stage.Down(stage.At({-4, 0}));
  for (glm::vec2 at : {glm::vec2{-4, 0}, {-4, 0.1f}, {-4, 0}, {0, 0}, {4, 0}, {0, 0}, {0, 3}}) CastAt(at);
  EXPECT_EQ(told, (std::vector<std::string>{"Lamp enter", "Lamp stay", "Lamp stay", "Lamp exit",
                                            "Candle enter", "Candle exit", "Candle enter", "Candle exit"}));
}

TEST_F(RaycastTest, ADisabledCasterWarnsOnEveryCastAndFindsNothing) {
  stage.Down(stage.At({-4, 0}));
  ASSERT_EQ(caster->GetCastedRayForward(Physics::kDefaultLayers).object.Get(), lamp);
  caster->IsEnabled = false;
  stage.driver.ClearLog();
  EXPECT_FALSE(caster->GetCastedRayForward(Physics::kDefaultLayers).Hit());
  EXPECT_FALSE(caster->GetCastedRayForward(Physics::kDefaultLayers).Hit());
  EXPECT_EQ(stage.driver.LogLines("Cast manager not Enabled").size(), 2u);
}

TEST_F(RaycastTest, AnInteractiveObjectLeavesNoHandlerBehind) {
  // Counted relative to the handlers that the lamp and candle from SetUp already hold.
  const size_t before = RaycastSystem::onCast().Count();
  Object* prop = stage.Prop("Bee", {0, 3});
  prop->AddComponent<Lamp>();
  EXPECT_EQ(RaycastSystem::onCast().Count(), before + 1);
  World::Get().Destroy(*prop);
  stage.driver.Frame();
  EXPECT_EQ(RaycastSystem::onCast().Count(), before);
}

TEST_F(RaycastTest, ASceneWithoutItsOwnCasterMisses) {
  stage.Down(stage.At({-4, 0}));
  ASSERT_TRUE(RaycastSystem::CastUnderPointer(Physics::kDefaultLayers).Hit());
  World::Get().Destroy(*caster);
  stage.driver.Frame();
  EXPECT_FALSE(RaycastSystem::CastUnderPointer(Physics::kDefaultLayers).Hit());
}

}  // namespace
}  // namespace engine
