/*
 * Checks the map scene: its music, the target that device tilt gives the view, the scene the
 * tutorial points at and the depth of the tutorial camera. The fixture builds one manager and one
 * tutorial in an active scene and lets two frames pass, so the tests start from an opened map.
 * Time moves only when a test runs the driver; calls such as FollowTilt are checked directly after
 * they return.
 */
#include <gtest/gtest.h>

#include "content/sound/sound_fixture.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/pause/pause_manager.h"
#include "game/map/locations_scene_manager.h"
#include "game/progress/game_settings_custom.h"

namespace engine {
namespace {

// The tutorial is handed to the map before the first frame runs. Music counts as begun by the end
// of the constructor, which is why the first test can read the list at once.
struct LocationsMapTest : testing::SoundTest {
  LocationsMapTest() {
    AddClip("GlobalMap_Background_1", 5);
    AddClip("GlobalMap_Background_2", 5);
    World::Get().SetActiveScene(World::Get().CreateScene("SceneLocations"));
    Object* view = Object::Create("LocationsSceneManager");
    Object* tutorial_object = Object::Create("Tutorial");
    camera = tutorial_object->AddComponent<Camera>();
    camera->Depth = LocationSceneTutorial::kDepth;
    tutorial = tutorial_object->AddComponent<LocationSceneTutorial>();
    map = view->AddComponent<LocationsSceneManager>();
    map->Tutorial = tutorial;
    driver.Frames(2);
  }
  LocationsSceneManager* map = nullptr;
  LocationSceneTutorial* tutorial = nullptr;
  Camera* camera = nullptr;
};

TEST_F(LocationsMapTest, MapOpensWithItsQuietLoopingMusicAndTheViewStill) {
  EXPECT_EQ(LocationsSceneManager::Instance(), map);
  ASSERT_EQ(began.size(), 1u);
  EXPECT_EQ(began[0].group, "MUSIC");
  EXPECT_NEAR(map->Music().Volume(), LocationsSceneManager::kMusicVolume, 1e-6);
  EXPECT_FALSE(map->TiltEnabled());
  // Tilt is still off after the two opening frames and on once 5.1 more seconds have passed.
  driver.Seconds(5.1);
  EXPECT_TRUE(map->TiltEnabled());
}

TEST_F(LocationsMapTest, TiltMovesTheTargetOnlyPastItsThresholds) {
  struct Case {
    glm::vec2 tilt;    // x, y from a reference of 0
    glm::vec2 target;  // where the target then stands
  };
  // A fresh manager per case keeps one target from adding to the next. The axes differ: on y, 0.02
  // either way does nothing and -0.1 gives +0.15, while on x, -0.02 already gives 0.05, 0.1 gives
  // nothing and 0.2 gives -0.5.
  for (const Case& c : {Case{{0, -0.02f}, {0, 0}}, Case{{0, 0.02f}, {0, 0}}, Case{{0, -0.1f}, {0, 0.15f}},
                        Case{{0, 0.1f}, {0, -0.15f}}, Case{{-0.02f, 0}, {0.05f, 0}}, Case{{0.1f, 0}, {0, 0}},
                        Case{{0.2f, 0}, {-0.5f, 0}}}) {
    auto* fresh = Object::Create("View")->AddComponent<LocationsSceneManager>();  // reference tilt 0
    fresh->FollowTilt({c.tilt.x, c.tilt.y, 0});
    EXPECT_NEAR(fresh->NextPosition().x, c.target.x, 1e-5) << c.tilt.x << "," << c.tilt.y;
    EXPECT_NEAR(fresh->NextPosition().y, c.target.y, 1e-5) << c.tilt.x << "," << c.tilt.y;
  }
}

TEST_F(LocationsMapTest, ViewPastItsBoundStillMovesBack) {
  // At 0.7 on both axes an outward tilt leaves the target at 0, but the opposite tilt must still
  // take it negative, or the view would be stuck at its edge.
  map->GetTransform().SetPosition({0.7f, 0.7f, -10});
  map->FollowTilt({-0.1f, -0.1f, 0});  // would move right and up
  EXPECT_NEAR(map->NextPosition().x, 0, 1e-5);
  EXPECT_NEAR(map->NextPosition().y, 0, 1e-5);
  map->FollowTilt({0.2f, 0.1f, 0});  // left and down
  EXPECT_LT(map->NextPosition().x, 0);
  EXPECT_LT(map->NextPosition().y, 0);
}

TEST_F(LocationsMapTest, TutorialTargetFollowsTheStepAndIsGeneralPastTheQueue) {
  int reviewed = 0;
  map->OnReviewTutorialState.Add(nullptr, [&] { ++reviewed; });
  EXPECT_EQ(map->GetCurrentTutorialScene(), audio::Scene::GrumokHouse_SecondFlour);
  map->ReviewTutorialStep();
  EXPECT_EQ(reviewed, 1);
  EXPECT_EQ(map->GetCurrentTutorialScene(), audio::Scene::GrumokHouse_Kitchen);
  // Five further steps run past the last queued scene, where the answer has to be General and not
  // a read beyond the queue.
  for (int i = 0; i < 5; ++i) GameSettingsCustom::SetNextTutorialStep();
  EXPECT_EQ(map->GetCurrentTutorialScene(), audio::Scene::General);
}

TEST_F(LocationsMapTest, TutorialCameraDropsBelowThePausePanelWhilePaused) {
  PauseManager::SetPause(true);
  EXPECT_EQ(camera->Depth, LocationSceneTutorial::kPausedDepth);
  PauseManager::SetPause(false);
  EXPECT_EQ(camera->Depth, LocationSceneTutorial::kDepth);
}

TEST_F(LocationsMapTest, ACompletedTutorialHearsNoRequest) {
  Object* target = Object::Create("Target");
  tutorial->Complate();
  tutorial->TapObject(target);
  EXPECT_FALSE(tutorial->HasFinger(target));
  // After completion, null objects must be accepted too; these two calls pass by returning.
  tutorial->TapObject(nullptr);
  tutorial->StopTaping(nullptr);
}

}  // namespace
}  // namespace engine
