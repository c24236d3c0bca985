/*
 * Sets up a map scene with its manager and tutorial, adds places by hand and checks what a press,
 * the clock and the hint finger do to them. Whether a place is awake depends on a time stamp in
 * the settings, so Stamp has to come before the place is created. Sounds are read from the
 * fixture's list of started clips, and scene changes from SceneLoaderBase and the BufferManager
 * variables. All waiting happens in simulated time through the driver.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/sound/sound_fixture.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/simple_animation.h"
#include "engine/application.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/scenes/buffer_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "game/map/game_location_buttons.h"
#include "game/map/game_location_circle.h"
#include "game/map/locations_scene_manager.h"
#include "game/progress/game_settings_custom.h"
#include "platform/platform.h"

namespace engine {
namespace {

// A map with its tutorial and no scenery; places are made and pressed by hand.
struct LocationButtonsTest : testing::SoundTest {
  LocationButtonsTest() {
    // The two seconds given to this line are what the dog test has to wait out before the dog
    // speaks again.
    AddClip(GameLocation_PirtaHome_Dog::kAsleepLine, 2);
    AddClip(GameLocation_Base::kClickSound, 0.1);
    World::Get().SetActiveScene(World::Get().CreateScene("SceneLocations"));
    Object* tutorial_object = Object::Create("Tutorial");
    tutorial_object->AddComponent<Camera>();
    auto* tutorial = tutorial_object->AddComponent<LocationSceneTutorial>();
    map = Object::Create("LocationsSceneManager")->AddComponent<LocationsSceneManager>();
    // Assigned before the first frames run, so the manager has its tutorial from the start.
    map->Tutorial = tutorial;
    driver.Frames(2);
  }
  // Stamped `age` seconds ago when age is positive.
  void Stamp(audio::Scene scene, int age) {
    // The stamp counts in seconds. The tests use an age of 100 for a sleeping place and 5000 for
    // an awake one, so the time a place sleeps lies between the two.
    const int64_t now = GameLocation_Base::NowUnixSeconds();
    Application::GetPlatform().GetSettings().SetInt(EnumName(scene), static_cast<int>(now - age));
    GameSettingsCustom::UpdateSettings();
  }
  template <class T>
  T* Place(const char* name, audio::Scene scene) {
    Object* o = Object::Create(name);
    o->AddComponent<BoxCollider>();
    Object* point = Object::Create(std::string(name) + "Finger");
    auto* place = o->AddComponent<T>();
    place->audioConfigScene = scene;
    place->TutorialFingerPoint = point;
    // The fields above are set before this frame, in which the place first gets to run with them.
    driver.Frame();
    return place;
  }
  static void Press(GameLocation_Base* place) {
    // Calls the handler directly, so neither the pointer's position nor the camera matters, unlike
    // in Tap, which goes through the platform's input.
    PointerEventData e;
    place->OnPointerDown(e);
  }
  int Said(const std::string& clip) const {
    return static_cast<int>(
        std::count_if(began.begin(), began.end(), [&](const Began& b) { return b.clip == clip; }));
  }
  bool Fingered(GameLocation_Base* place) {
    return map->Tutorial->HasFinger(place->TutorialFingerPoint.Get());
  }
  void Tap() {  // anywhere on the map
    driver.Platform().GetInput().Push({platform::InputEvent::Type::PointerDown, 0, 5, 5});
    driver.Frame();
    driver.Platform().GetInput().Push({platform::InputEvent::Type::PointerUp, 0, 5, 5});
    driver.Frame();
  }

  LocationsSceneManager* map = nullptr;
};

TEST_F(LocationButtonsTest, TheSleepingDogSaysSoAndStaysOnTheMapUntilItsLineEnds) {
  Stamp(audio::Scene::PirtaHome_Dog, 100);
  auto* dog = Place<GameLocation_PirtaHome_Dog>("Dog", audio::Scene::PirtaHome_Dog);
  dog->targetScene = Scenes::SceneLocationPirtaHome_Dog;
  EXPECT_FALSE(dog->IsAwake());
  Press(dog);
  driver.Frames(2);
  Press(dog);  // during the line: only the click
  driver.Frames(2);
  EXPECT_EQ(Said(GameLocation_PirtaHome_Dog::kAsleepLine), 1);
  EXPECT_EQ(Said(GameLocation_Base::kClickSound), 2);
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  // The fallback is false, so reading true means that the press on the sleeping dog really set the
  // variable.
  EXPECT_TRUE(BufferManager::GetVar<bool>(BufferManagerVars::IsLevelCompleted, false));
  // The line lasts 2 s, so it is over by now and the next press may start it again.
  driver.Seconds(2.2);
  Press(dog);
  driver.Frames(2);
  EXPECT_EQ(Said(GameLocation_PirtaHome_Dog::kAsleepLine), 2);
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
}

TEST_F(LocationButtonsTest, TheDogKeepsItsFigureInViewAwakeOrAsleepAndLeavesItsGlowAlone) {
  for (const bool asleep : {false, true}) {
    SCOPED_TRACE(asleep ? "asleep" : "awake");
    Stamp(audio::Scene::PirtaHome_Dog, asleep ? 100 : 5000);
    Object* o = Object::Create("Dog");
    // Kept inactive while the fields are filled in, so the component starts with its Character and
    // Light already assigned.
    o->SetActive(false);
    auto* dog = o->AddComponent<GameLocation_PirtaHome_Dog>();
    dog->audioConfigScene = audio::Scene::PirtaHome_Dog;
    Object* figure = Object::Create("DogFigure");
    // Starts hidden, so finding it active later shows that the dog switched it on.
    figure->SetActive(false);
    dog->Character = figure;
    auto* glow = Object::Create("DogGlow")->AddComponent<SpriteRenderer>();
    // An unusual value, so that either fading the glow out or lighting it fully would be noticed.
    glow->Colour.a = 0.3f;
    dog->Light = glow;
    o->SetActive(true);
    driver.Frame();
    EXPECT_EQ(dog->IsAwake(), !asleep);
    EXPECT_TRUE(figure->ActiveSelf());
    EXPECT_FLOAT_EQ(glow->Colour.a, 0.3f);
  }
}

// A place's idle clip waits for the place: an awake one starts it within four seconds, a sleeping
// one leaves it still.
TEST_F(LocationButtonsTest, OnlyAnAwakePlacePlaysItsIdleClip) {
  std::vector<SceneError> errors;
  ClipLibrary::Get().Add("bounce.yaml", AnimationClip::Parse("bounce.yaml", "length: 1\n", errors));
  for (const bool asleep : {false, true}) {
    SCOPED_TRACE(asleep ? "asleep" : "awake");
    Stamp(audio::Scene::Squirrel_Hollow, asleep ? 100 : 5000);
    Object* o = Object::Create("Hollow");
    o->SetActive(false);
    auto* idle = o->AddComponent<Animation>();
    idle->clip = "bounce.yaml";
    // With autoplay off, nothing but the place itself can start the clip.
    idle->autoplay = false;
    auto* hollow = o->AddComponent<GameLocation_SquirrelHollow>();
    hollow->audioConfigScene = audio::Scene::Squirrel_Hollow;
    hollow->Light = Object::Create("HollowGlow")->AddComponent<SpriteRenderer>();
    o->SetActive(true);
    driver.Frame();
    EXPECT_FALSE(idle->IsPlaying());
    driver.Seconds(4.1);
    EXPECT_EQ(idle->IsPlaying(), !asleep);
  }
}

struct UpperFloorCase {
  bool awake, test_end;
  const char* scene;
  int pictures, level;  // handed over; -1 untouched
};

struct UpperFloorCircleTest : LocationButtonsTest, ::testing::WithParamInterface<UpperFloorCase> {};

TEST_P(UpperFloorCircleTest, HandsOverItsPictureStepAndNeverMovesTheTutorial) {
  const UpperFloorCase& c = GetParam();
  // Both variables start at -1, so a value that the click does not hand over can be told from one
  // set to 0.
  BufferManager::SetVar(BufferManagerVars::SecondFlourPictureStep, -1);
  BufferManager::SetVar(BufferManagerVars::LevelGrumokHouse, -1);
  auto* circle = Object::Create("UpperFloor")->AddComponent<GameLocation_SecondFlourCircle>();
  circle->targetScene = Scenes::SceneLocationGrumokHouseSecondFlour;
  // A place that moved the tutorial on would do so for this target, so the step staying at 0 means
  // something.
  circle->audioConfigScene = audio::Scene::GrumokHouse_SecondFlour;  // the tutorial's first target
  circle->isEnabled = c.awake;
  circle->TEST_END_PICTURES = c.test_end;
  circle->OnClick();
  EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), c.scene);
  EXPECT_EQ(BufferManager::GetVar<int>(BufferManagerVars::SecondFlourPictureStep), c.pictures);
  EXPECT_EQ(BufferManager::GetVar<int>(BufferManagerVars::LevelGrumokHouse), c.level);
  // The fallback is the opposite of the expected value, so the check passes only if the click
  // wrote the variable.
  EXPECT_EQ(BufferManager::GetVar<bool>(BufferManagerVars::IsLevelCompleted, c.awake), !c.awake);
  EXPECT_EQ(GameSettingsCustom::GetCurrentTutorialStep(), 0);
}

// An awake circle leads to its own scene with picture step 0, or 4 with the test flag. A sleeping
// one leads to the first floor instead and hands over level 2, leaving the picture step alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpperFloorCircleTest,
    ::testing::Values(UpperFloorCase{true, false, "SceneLocationGrumokHouseSecondFlour", 0, -1},
                      UpperFloorCase{true, true, "SceneLocationGrumokHouseSecondFlour", 4, -1},
                      UpperFloorCase{false, false, "SceneLocationGrumokHouseFirstFlour", -1, 2}));

TEST_F(LocationButtonsTest, TapsDelayTheFingerOnlyAfterItHasShownOnce) {
  auto* hollow = Place<GameLocation_SquirrelHollow>("Hollow", audio::Scene::GrumokHouse_SecondFlour);
  driver.Seconds(3);
  Tap();  // before the first finger: no delay
  // The first finger is due after 5 s: 3 s before the tap and 2.1 s after it. Had the tap
  // restarted the wait, nothing would show yet.
  driver.Seconds(2.1);
  ASSERT_TRUE(Fingered(hollow));
  map->OpenLocationWindow();
  EXPECT_FALSE(Fingered(hollow));
  map->CloseLocationWindow();
  driver.Seconds(3);
  Tap();  // during the later wait: cancelled until the next window closes
  // Six seconds have now passed since the window closed, more than the usual five, so the missing
  // finger means the wait was dropped and not merely prolonged.
  driver.Seconds(3);
  EXPECT_FALSE(Fingered(hollow));
  map->OpenLocationWindow();
  map->CloseLocationWindow();
  // Closing a window starts a fresh wait, and with no tap during it the finger comes back after 5
  // s.
  driver.Seconds(5.1);
  EXPECT_TRUE(Fingered(hollow));
}

}  // namespace
}  // namespace engine
