/*
 * Checks how a darkness alpha is set, faded, flickered and passed on to the scene's light, and how
 * a camera is fitted to a wide screen. The fixture builds an active scene with one sprite and the
 * component that drives its alpha; the tests call that component, step frames through the driver
 * and read back the result. Once a SceneLook is assigned, GetA and the sprite's own alpha are
 * different numbers, so Look and Veil are set before the first alpha that is checked.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/application.h"
#include "engine/render/camera.h"
#include "engine/render/scene_look.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/framework_driver.h"
#include "framework/pause/pause_manager.h"
#include "game/scene/camera_aspect_controll.h"
#include "game/scene/fade_camera_sprite.h"

namespace engine {
namespace {

struct CameraDarknessTest : ::testing::Test {
  CameraDarknessTest() {
    World::Get().SetActiveScene(World::Get().CreateScene("Kitchen"));
    Object* object = Object::Create("Darkness");
    sprite = object->AddComponent<SpriteRenderer>();
    // The colour channels are distinct and nonzero, so a change that touched more than alpha would
    // show.
    sprite->Colour = Color(0.1f, 0.2f, 0.3f, 0);
    darkness = object->AddComponent<FadeCameraSprite>();
    driver.Frames(2);
  }
  testing::FrameworkDriver driver;
  SpriteRenderer* sprite = nullptr;
  FadeCameraSprite* darkness = nullptr;
};

TEST_F(CameraDarknessTest, TheLastCreatedIsTheSceneInstanceAndOnlyAlphaChanges) {
  EXPECT_EQ(FadeCameraSprite::Instance(), darkness);
  darkness->SetA(1);
  // ChangeA subtracts its argument: 1 - 0.8 gives 0.2, and the next call takes 0.2 - 0.5 to -0.3.
  // Callers that need a value within 0 to 1 must keep the range themselves.
  darkness->ChangeA(0.8f);
  EXPECT_NEAR(darkness->GetA(), 0.2f, 1e-6);
  darkness->ChangeA(0.5f);  // unclamped
  EXPECT_NEAR(darkness->GetA(), -0.3f, 1e-6);
  EXPECT_FLOAT_EQ(sprite->Colour.r, 0.1f);
  EXPECT_FLOAT_EQ(sprite->Colour.g, 0.2f);
  EXPECT_FLOAT_EQ(sprite->Colour.b, 0.3f);
  Object* second = Object::Create("Second");
  second->AddComponent<SpriteRenderer>();
  auto* later = second->AddComponent<FadeCameraSprite>();
  EXPECT_EQ(FadeCameraSprite::Instance(), later);
}

TEST_F(CameraDarknessTest, FadeEndsWithinAHundredthOfItsTargetAndStays) {
  darkness->FadeSetA(0.9f, 3);
  driver.Seconds(0.5);
  const float midway = darkness->GetA();
  EXPECT_GT(midway, 0.3f);
  EXPECT_LT(midway, 0.89f);
  driver.Seconds(3);
  const float settled = darkness->GetA();
  EXPECT_GE(settled, 0.89f);
  EXPECT_LE(settled, 0.9f);
  driver.Seconds(2);
  // The comparison is exact because a finished fade must write no more, even though it may rest up
  // to 0.01 short of its target.
  EXPECT_EQ(darkness->GetA(), settled);
}

TEST_F(CameraDarknessTest, FadeHaltsWhileThePauseHolds) {
  darkness->FadeSetA(1, 3);
  driver.Seconds(0.2);
  PauseManager::SetPause(true);
  // One frame runs under the pause before the value is sampled, so the comparison covers only
  // frames in which the fade is already held.
  driver.Frame();
  const float held = darkness->GetA();
  driver.Seconds(1);
  EXPECT_EQ(darkness->GetA(), held);
  PauseManager::SetPause(false);
  // The fade resumes from where it was held, without another call to FadeSetA.
  driver.Seconds(3);
  EXPECT_GE(darkness->GetA(), 0.99f);
}

TEST_F(CameraDarknessTest, EveryChangeStopsTheRunningSequence) {
  darkness->FadeSetA(0.9f, 3);
  driver.Seconds(0.2);
  // A surviving fade would pull the alpha from 1 back toward 0.9 during the next second.
  darkness->SetA(1);
  driver.Seconds(1);
  EXPECT_EQ(darkness->GetA(), 1);

  darkness->Flick(0.1f, 0, 0.2f);
  driver.Seconds(0.35);
  const float flickered = darkness->GetA();
  EXPECT_LE(flickered, 0.2f);
  darkness->FadeSetA(1, 3);  // from the flicker's last alpha
  // No frame has run since FadeSetA, so the fade takes its first step inside the call itself.
  EXPECT_GT(darkness->GetA(), flickered);
  driver.Seconds(3);
  EXPECT_GE(darkness->GetA(), 0.99f);
}

TEST_F(CameraDarknessTest, FlickerDrawsANewAlphaInItsRangeEachDelay) {
  darkness->SetA(1);
  darkness->Flick(0.1f, 0, 0.2f);
  driver.Seconds(0.05);
  EXPECT_EQ(darkness->GetA(), 1);  // the first wait comes first
  std::set<float> seen;
  for (int i = 0; i < 20; ++i) {
    // The first 0.05 s puts each sample about halfway between two draws, clear of the moment the
    // alpha changes.
    driver.Seconds(0.1);
    const float a = darkness->GetA();
    EXPECT_GE(a, 0);
    EXPECT_LE(a, 0.2f);
    seen.insert(a);
  }
  EXPECT_GT(seen.size(), 10u);
}

TEST_F(CameraDarknessTest, WithTheSceneLookItPutsOutTheLampAndOnlyItsShareOfVeil) {
  auto* look = Object::Create("Look")->AddComponent<SceneLook>();
  look->LampIntensity = 0.8f;
  look->KeyColour = {1, 0.5f, 0.25f};
  const glm::vec3 fill = look->FillAbove;
  darkness->Look = look;
  darkness->Veil = 0.25f;

  // Half darkness leaves half the light: the lamp goes from 0.8 to 0.4 and the key colour halves
  // in each channel, while the sprite shows only 0.5 * 0.25 = 0.125.
  darkness->SetA(0.5f);
  EXPECT_FLOAT_EQ(darkness->GetA(), 0.5f);
  EXPECT_FLOAT_EQ(sprite->Colour.a, 0.125f);
  EXPECT_FLOAT_EQ(look->LampIntensity, 0.4f);
  EXPECT_FLOAT_EQ(look->KeyColour.x, 0.5f);
  EXPECT_FLOAT_EQ(look->KeyColour.z, 0.125f);
  EXPECT_EQ(look->FillAbove, fill);  // the night's own light stays

  // Each alpha scales the light as the scene set it, not as the last change left it; past 1 the
  // lamp stays out rather than turning negative.
  darkness->FadeSetA(0.9f, 3);
  driver.Seconds(3);
  EXPECT_NEAR(look->LampIntensity, 0.8f * (1 - darkness->GetA()), 1e-5);
  darkness->SetA(1.5f);
  EXPECT_FLOAT_EQ(look->LampIntensity, 0);
  // Going back to 0 must restore the scene's values in full, even after the lamp was driven to
  // zero, where scaling the current value could not bring it back.
  darkness->SetA(0);
  EXPECT_FLOAT_EQ(look->LampIntensity, 0.8f);
  EXPECT_FLOAT_EQ(look->KeyColour.y, 0.5f);
}

TEST_F(CameraDarknessTest, AboveTheCurtainAlphaTheVeilClosesToFullDark) {
  darkness->Look = Object::Create("Look")->AddComponent<SceneLook>();
  darkness->Veil = 0.5f;
  darkness->CurtainFrom = 0.92f;
  struct Case {
    float alpha, shown;
  };
  // Below the curtain only the veil's share shows; from it up, the sprite closes to 1.
  for (const Case c : {Case{0.35f, 0.175f}, Case{0.9f, 0.45f}, Case{0.92f, 0.46f}, Case{0.96f, 0.72f},
                       Case{1, 1}, Case{1.4f, 1}}) {
    // The share rises from Veil at the curtain to 1 at full alpha. At 0.96, halfway from 0.92 to
    // 1, the share is 0.75 and the sprite shows 0.96 * 0.75 = 0.72. An alpha of 1.4 still shows 1.
    darkness->SetA(c.alpha);
    EXPECT_NEAR(sprite->Colour.a, c.shown, 1e-5) << c.alpha;
  }
}

TEST_F(CameraDarknessTest, AspectFitScalesTheHorizontalExtentToTheReference) {
  Application::SetScreenSize(2400, 1080);
  Object* object = Object::Create("Camera");
  auto* camera = object->AddComponent<Camera>();
  // The plain projection is read before the fit component joins the camera, because that component
  // installs a CustomProjection.
  const glm::mat4 before = camera->MakeView().ProjectionMatrix(2400.0f / 1080);
  auto* fit = object->AddComponent<CameraAspectControll>();
  // 2400 by 1080 is 20:9, and 20:9 over 16:9 is 1.25. Only the horizontal term of the matrix is
  // multiplied by it; the vertical one stays as it was.
  EXPECT_NEAR(fit->HorizontalScale(2400.0f / 1080), 1.25f, 1e-5);
  ASSERT_TRUE(camera->CustomProjection.has_value());
  EXPECT_NEAR((*camera->CustomProjection)[0][0], 1.25f * before[0][0], 1e-5);
  EXPECT_NEAR((*camera->CustomProjection)[1][1], before[1][1], 1e-5);
}

}  // namespace
}  // namespace engine
