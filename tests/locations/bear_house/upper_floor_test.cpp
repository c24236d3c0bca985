/*
 * Plays the bear house's upper floor and its dot-joining pictures on a frame loop, then checks the
 * shipped picture scenes as plain data. The fixtures build their objects in code, keep the floor
 * and the outlines inactive until their references are filled in, and then call the handlers that
 * taps and animation events would call. Results are read back from object states, the log of begun
 * clips and buffered values. The floor takes its stage from SecondFlourPictureStep when it opens,
 * and SetNextPictureStep raises that value after a picture. The data check at the end needs
 * LAMPLIGHT_SOURCE to point at the source tree.
 */
#include <gtest/gtest.h>

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "content/sound/sound_fixture.h"
#include "engine/input/pointer_events.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "framework/scenes/buffer_manager.h"
#include "game/scene/fade_camera_sprite.h"
#include "locations/bear_house/upper_floor/picture_game.h"
#include "locations/bear_house/upper_floor/upper_floor_girl.h"
#include "locations/bear_house/upper_floor/upper_floor_story.h"

namespace engine {
namespace {

using UpperFloor = SceneManager_GrumokHouse_SecondFlour_BeforeSleep;
using Girl = GameCharacter_Pirta_SecondFlour;

// The upper floor in code: the script, the darkness, the girl and the bed on their parents, the
// pencil and the storm's objects, on the real frame loop with short clips.
class UpperFloorTest : public testing::SoundTest {
 protected:
  // The clips last one second, which the waits in the tests are reckoned by. LevelGrumokHouse is
  // removed because the storm test reads it back as 2, and a value left by an earlier test must
  // not satisfy that check.
  UpperFloorTest() {
    for (const char* clip : {"m-49", "m-50", "m-51", "m-52", "m-53", "m-54", "rain", "UAZ_Background_1",
                             "SMEH_01", "bedJump", "thunder"})
      AddClip(clip, 1);
    BufferManager::RemoveVar(BufferManagerVars::LevelGrumokHouse);
    scene = World::Get().CreateScene("SceneLocationGrumokHouseSecondFlour");
    World::Get().SetActiveScene(scene);
  }

  // Builds the room with the picture step the map or a picture game handed over.
  void Open(int step) {
    // Written before the floor component exists, because the floor reads the step at its start.
    BufferManager::SetVar(BufferManagerVars::SecondFlourPictureStep, step);
    Object* darkness = Object::Create("Darkness");
    darkness->AddComponent<SpriteRenderer>();
    fade = darkness->AddComponent<FadeCameraSprite>();
    // Fully dark at first, so that a falling alpha shows the floor clearing the room.
    fade->SetA(1);
    // The loop walks over the addresses of the fixture's own pointers, so the comparison with
    // &main_light asks which member is being filled. Only the main light and the pencil begin
    // switched on; a storm object found active later was switched on by the story.
    for (Object** o : {&glow, &flash, &bolt, &main_light, &storm_light, &pencil}) {
      *o = Object::Create("Thing");
      (*o)->SetActive(o == &main_light || o == &pencil);
    }
    // The girl and the bed hang under parents because the story places the parents and leaves the
    // animated children alone. The bed's parent begins turned by 30 degrees, so that a later angle
    // of zero proves it was set.
    girl_root = Object::Create("GirlRoot");
    Object* girl_object = Object::Create("Girl");
    girl_object->SetParent(girl_root, false);
    bed_root = Object::Create("BedRoot");
    bed_root->GetTransform().SetEuler({0, 30, 0});
    Object* bed_object = Object::Create("Bed");
    bed_object->SetParent(bed_root, false);

    Object* rig = Object::Create("CameraRig");
    // Inactive while the fields are assigned, so that the floor starts up with its references in
    // place. An assignment moved below the activation would come too late for that start.
    rig->SetActive(false);
    floor = rig->AddComponent<UpperFloor>();
    // Three pictures and three jumps fix the numbers used below: steps 0 to 2 leave her drawing,
    // step 3 puts her on the bed, and the third counted tap is the last.
    floor->_AllPicturesCount = 3;
    floor->_AllPirtaClicks = 3;
    floor->Lightning = Ref<Object>(glow);
    floor->Lightning2 = Ref<Object>(flash);
    floor->LightningAnim = Ref<Object>(bolt);
    floor->MainLight = Ref<Object>(main_light);
    floor->LightingLight = Ref<Object>(storm_light);
    floor->Pencil = Ref<Object>(pencil);
    floor->Fade = Ref<FadeCameraSprite>(fade);
    floor->PirtaAnimation = Ref<Animator>(girl_object->AddComponent<Animator>());
    floor->BedAnimation = Ref<Animator>(bed_object->AddComponent<Animator>());
    rig->SetActive(true);
    // The click component goes on before the girl, so it is already there when she is created.
    click = girl_object->AddComponent<ClickableComponent>();
    girl = girl_object->AddComponent<Girl>();
    bed = bed_object->AddComponent<InteractiveObject_Bed>();
  }

  // Counts how often a clip has begun since the log was last cleared, whether or not it still
  // sounds. Tests that open the room repeatedly and count clips clear the log at the top of each
  // pass.
  int Count(const std::string& clip) const {
    return static_cast<int>(
        std::count_if(began.begin(), began.end(), [&](const Began& b) { return b.clip == clip; }));
  }
  // A tap on the girl, as the pointer dispatch delivers it.
  void TapGirl() {
    PointerEventData data;
    click->OnPointerDownEvent(data);
  }
  // Another scene is made active before the old one goes, so there is an active scene throughout.
  // The member still points at the unloaded scene afterwards; a test that calls Open again first
  // sets it to the active scene, where the new objects land.
  void UnloadScene() {
    World::Get().SetActiveScene(World::Get().CreateScene("MiniGamePicture01"));
    World::Get().UnloadScene(*scene);
  }

  Scene* scene = nullptr;
  UpperFloor* floor = nullptr;
  Girl* girl = nullptr;
  ClickableComponent* click = nullptr;
  InteractiveObject_Bed* bed = nullptr;
  FadeCameraSprite* fade = nullptr;
  Object *glow = nullptr, *flash = nullptr, *bolt = nullptr, *main_light = nullptr, *storm_light = nullptr,
         *pencil = nullptr, *girl_root = nullptr, *bed_root = nullptr;
};

TEST_F(UpperFloorTest, TheFirstArrivalClearsTheRoomSlowlyAndStartsTheMusicOnce) {
  for (int step : {0, 1}) {
    began.clear();
    Open(step);
    driver.Seconds(0.5);
    EXPECT_EQ(Count("rain"), 1);
    EXPECT_EQ(Count("UAZ_Background_1"), step == 0 ? 1 : 0) << step;
    EXPECT_GT(fade->GetA(), 0.5f);
    driver.Seconds(4.6);
    EXPECT_LT(fade->GetA(), 0.02f);
    EXPECT_EQ(floor->_currentPicturesDone, step);
    EXPECT_TRUE(pencil->ActiveSelf()) << "the pencil stays while she draws";
    UnloadScene();
    scene = World::Get().ActiveScene();
  }
}

// SetNextPictureStep is static and has to work without an instance, from the step the floor read
// while it was loaded. Step 2, for example, becomes 3, which equals the picture count and leads to
// the bed stage on the next visit.
TEST_F(UpperFloorTest, APictureReportedWhileTheFloorIsUnloadedRaisesTheStepReadAtItsStart) {
  for (int step : {0, 1, 2}) {
    Open(step);
    driver.Seconds(0.2);
    UnloadScene();
    driver.Frames(2);
    ASSERT_EQ(UpperFloor::Instance(), nullptr);
    // A picture scene's ending, with nothing of the floor left to touch.
    UpperFloor::SetNextPictureStep();
    EXPECT_EQ(BufferManager::GetVar<int>(BufferManagerVars::SecondFlourPictureStep, -1), step + 1);
    scene = World::Get().ActiveScene();
  }
}

// Step 3 is exactly the picture count and step 4 lies past it; both must give the same room, so
// the stage cannot depend on equality with the count.
TEST_F(UpperFloorTest, AfterTheLastPictureTheGirlAndTheBedTakeTheirFixedPlaces) {
  for (int step : {3, 4}) {
    began.clear();
    Open(step);
    // Both papers get the opposite of the expected visibility before the first frame, so the
    // checks pass only if the girl switches them herself.
    girl->Paper = Ref<Object>(Object::Create("Paper"));
    girl->Paper->SetActive(false);
    girl->DrawingPaper = Ref<Object>(Object::Create("DrawingPaper"));
    driver.Seconds(0.3);
    EXPECT_FALSE(pencil->ActiveSelf());
    EXPECT_TRUE(girl->Paper->ActiveSelf()) << "her painting stays up on the easel";
    EXPECT_FALSE(girl->DrawingPaper->ActiveSelf());
    EXPECT_EQ(girl_root->GetTransform().LocalPosition(), UpperFloor::kGirlOnBed);
    EXPECT_LT(glm::distance(bed_root->GetTransform().Position(), UpperFloor::kBedPlace), 1e-5f);
    EXPECT_LT(glm::length(bed_root->GetTransform().Euler()), 1e-4f);
    // Together with the check 0.4 seconds later, this places the start of the line between 0.3 and
    // 0.7 seconds after opening.
    EXPECT_EQ(Count("m-52"), 0);
    driver.Seconds(0.4);
    EXPECT_EQ(Count("m-52"), 1) << step;
    EXPECT_EQ(Count("UAZ_Background_1"), 0);
    UnloadScene();
    driver.Seconds(1);  // the line ends before the next visit
    scene = World::Get().ActiveScene();
  }
}

// A tap counts only after the bed loop's end event has opened the way, and it closes that way
// again until the next loop ends. Taps one and two leave a laugh pending. Tap three reaches
// _AllPirtaClicks, so no laugh follows, and the jump events after it mark both the girl and the
// bed as scared.
TEST_F(UpperFloorTest, TheGirlJumpsOncePerBedLoopLaughsBetweenAndIsScaredAfterTheLastCount) {
  Open(3);
  driver.Seconds(1);
  TapGirl();
  EXPECT_EQ(floor->_currentPirtaClick, 0) << "taps wait for the end of the first bed loop";
  for (int jump = 1; jump <= 3; ++jump) {
    girl->OnEndBedIdleAnimEvent();
    TapGirl();
    TapGirl();  // a second tap in the same loop is ignored
    EXPECT_EQ(floor->_currentPirtaClick, jump);
    EXPECT_EQ(floor->LaughPending(), jump < 3) << "the last jump starts no laugh";
    girl->OnJumpAnimEvent(0.8f);
    bed->OnBedJumpAnimEvent();
    EXPECT_EQ(girl->isReadyScared, jump == 3);
    EXPECT_EQ(bed->scared, jump == 3);
  }
  EXPECT_EQ(Count("bedJump"), 3);
  // Later jump events raise nothing more, and taps are ignored for good.
  girl->isReadyScared = false;
  // The flag has just been cleared by hand, so a further jump event that set it again would show
  // here.
  girl->OnJumpAnimEvent(0.8f);
  EXPECT_FALSE(girl->isReadyScared);
}

// The first tap's laugh is already playing 0.8 seconds later. The second tap cuts it off and
// queues another, and the third, being the last, cancels that one while it is still waiting. One
// begun SMEH_01 in the whole run shows that the queued laugh was dropped and not just delayed.
TEST_F(UpperFloorTest, ATapStopsTheLaughThatIsStillPendingOrPlaying) {
  Open(3);
  driver.Seconds(1);
  girl->OnEndBedIdleAnimEvent();
  TapGirl();
  driver.Seconds(0.8);
  ASSERT_TRUE(floor->Laugh().IsPlaying());
  girl->OnEndBedIdleAnimEvent();
  TapGirl();
  EXPECT_FALSE(floor->Laugh().IsPlaying());
  EXPECT_TRUE(floor->LaughPending());
  girl->OnEndBedIdleAnimEvent();
  TapGirl();
  EXPECT_FALSE(floor->LaughPending());
  driver.Seconds(1);
  EXPECT_EQ(Count("SMEH_01"), 1);
}

// The handlers are called in the order of the scene: thunder and flicker, lights out, end of the
// scare, end of the run. The last one writes 2 to LevelGrumokHouse.
TEST_F(UpperFloorTest, TheStormFlickersTheBoltPutsTheLightOutAndStopsBeforeTheRun) {
  Open(3);
  driver.Seconds(1);
  girl->OnBeforeScaredAnimEvent();
  EXPECT_EQ(Count("thunder"), 1);
  EXPECT_TRUE(flash->ActiveSelf());
  // Counts changes of the bolt's visibility by comparing it with the state seen one frame earlier.
  // The comma keeps the count and the flip of the remembered state under the same condition; split
  // into two statements without braces, the flip would run every frame.
  int toggles = 0;
  bool was = bolt->ActiveSelf();
  for (int i = 0; i < 60; ++i) {
    driver.Frame();
    if (bolt->ActiveSelf() != was) ++toggles, was = !was;
  }
  EXPECT_GE(toggles, 8);
  girl->OnStartScaredAnimEvent();
  EXPECT_FALSE(main_light->ActiveSelf());
  EXPECT_TRUE(storm_light->ActiveSelf());
  EXPECT_TRUE(glow->ActiveSelf());
  EXPECT_EQ(fade->GetA(), 0);
  girl->OnEndScaredAnimEvent();
  // Half a second is allowed for the flicker to stop; the bolt has to end up hidden, whichever
  // half of its blink it was in.
  driver.Seconds(0.5);
  EXPECT_FALSE(bolt->ActiveSelf());
  girl->OnEndPirtaRunAnimEvent();
  EXPECT_EQ(BufferManager::GetVar<int>(BufferManagerVars::LevelGrumokHouse, -1), 2);
}

// The line is due one second after its event, so unloading at 0.3 seconds catches it still
// waiting. The following 1.5 seconds run past its due time and also past many flicker steps, whose
// bolt went with the scene.
TEST_F(UpperFloorTest, TheScaredLineAndTheFlickerEndWithTheirScene) {
  Open(3);
  driver.Seconds(1);
  girl->OnBeforeScaredAnimEvent();
  girl->OnScaredAnimEvent();
  driver.Seconds(0.3);
  UnloadScene();
  driver.Seconds(1.5);
  EXPECT_EQ(Count("m-54"), 0);
}

// Silence at 0.9 seconds and one start by 1.1 seconds bracket the delay.
TEST_F(UpperFloorTest, TheScaredLineComesOneSecondAfterItsEvent) {
  Open(3);
  driver.Seconds(1);
  girl->OnScaredAnimEvent();
  driver.Seconds(0.9);
  EXPECT_EQ(Count("m-54"), 0);
  driver.Seconds(0.2);
  EXPECT_EQ(Count("m-54"), 1);
}

// One picture scene in code: outlines of dots with disc colliders at given places, the halo, the
// finished picture as a faint sprite and the line drawer, under a controller with a final effect.
class PictureGameTest : public testing::SoundTest {
 protected:
  PictureGameTest() {
    for (const char* clip : {"pl_connect_points1", "pl_tin_din", "pictureComplete", "m-22"})
      AddClip(clip, 0.5);
    scene = World::Get().CreateScene("MiniGamePicture01");
    World::Get().SetActiveScene(scene);
    final_effect = Object::Create("FinalEff");
    final_effect->SetActive(false);
    Object* game = Object::Create("Game");
    controller = game->AddComponent<MainPictureController>();
    controller->FinalEff = Ref<Object>(final_effect);
  }

  // A closed outline's last dot lies on its first and starts hidden; an open one's shows.
  PictureElement* Outline(const std::string& prefix, const std::vector<glm::vec2>& dots, bool active,
                          bool closed = true) {
    Object* root = Object::Create(prefix);
    // The outline stays inactive until its dots, halo, picture and line are linked. The caller
    // then chooses whether it starts now or waits for the controller to switch it on.
    root->SetActive(false);
    auto* element = root->AddComponent<PictureElement>();
    for (size_t i = 0; i < dots.size(); ++i) {
      // Names count from 1 and Points from 0, so "S1" is Points[0]. The depth of -0.1 is the one
      // the halo's expected positions carry.
      Object* dot = Object::Create(prefix + std::to_string(i + 1));
      dot->SetParent(root, false);
      dot->GetTransform().SetPosition({dots[i], -0.1f});
      dot->AddComponent<CircleCollider2D>()->Radius = 0.5f;
      if (closed && i + 1 == dots.size()) dot->SetActive(false);
      element->Points.emplace_back(dot);
    }
    // The halo and the picture are not children of the outline, so hiding the outline does not
    // hide them. The finished picture depends on this, as it stays visible while its outline goes.
    Object* halo = Object::Create("Halo");
    halo->SetActive(false);
    element->Halo = Ref<Object>(halo);
    Object* picture = Object::Create("Picture");
    picture->AddComponent<SpriteRenderer>()->Colour.a = 0;
    element->Picture = Ref<Object>(picture);
    Object* lines = Object::Create("Lines");
    lines->SetParent(root, false);
    element->Line = Ref<PictureDrawLine>(lines->AddComponent<PictureDrawLine>());
    element->MainPictureController = Ref<MainPictureController>(controller);
    // Outlines are played in the order in which a test creates them, since the controller's list
    // is filled here.
    controller->Elements.emplace_back(element);
    root->SetActive(active);
    return element;
  }
  int Segments(PictureElement* e) const { return e->Line->currLines; }
  int Count(const std::string& clip) const {
    return static_cast<int>(
        std::count_if(began.begin(), began.end(), [&](const Began& b) { return b.clip == clip; }));
  }

  Scene* scene = nullptr;
  MainPictureController* controller = nullptr;
  Object* final_effect = nullptr;
};

// A square closed on its first dot.
const std::vector<glm::vec2> kSquare = {{-2, -2}, {-2, 2}, {2, 2}, {2, -2}, {-2, -2}};

// Index 0 counts as reached from the start, so the next dot is index 1 at (-2, 2). Joining it
// draws one segment, hides index 0 and shows index 4 on the same spot, which gives the outline a
// dot to close on.
TEST_F(PictureGameTest, TappingTheNextDotJoinsItAndTheFirstJoinSwapsTheFirstDotForTheLast) {
  PictureElement* square = Outline("S", kSquare, true);
  driver.Frames(2);
  EXPECT_TRUE(square->Halo->ActiveSelf());
  EXPECT_EQ(square->Halo->GetTransform().Position(), glm::vec3(-2, 2, -0.1f)) << "the halo starts on dot 1";
  square->Press({3, -2});  // a later dot, not the next one
  square->Press({0, 0});   // no dot
  EXPECT_EQ(square->currentPoint, 0);
  square->Press({-2, 2});
  EXPECT_EQ(square->currentPoint, 1);
  EXPECT_EQ(Segments(square), 1);
  EXPECT_FALSE(square->Points[0]->ActiveSelf());
  EXPECT_TRUE(square->Points[4]->ActiveSelf());
  driver.Frame();
  EXPECT_EQ(square->Halo->GetTransform().Position(), glm::vec3(2, 2, -0.1f)) << "the halo moves on";
  EXPECT_EQ(Count("pl_connect_points1"), 1);
}

// The drag begins on the dot already reached and joins nothing by itself. Moving over (2, 2) is
// ignored while index 1 is next, but the same place counts once (-2, 2) has been joined. Lifting
// the finger keeps the two joined segments and removes the loose one.
TEST_F(PictureGameTest, OneDragJoinsEveryDotAndALiftDropsTheFollowingSegment) {
  PictureElement* square = Outline("S", kSquare, true);
  driver.Frames(2);
  square->Press({-2, -2});
  EXPECT_TRUE(square->isMousePressed);
  square->Move({2, 2});  // across a later dot: nothing
  EXPECT_EQ(square->currentPoint, 0);
  square->Move({-2, 2});
  square->Move({2, 2});
  EXPECT_EQ(square->currentPoint, 2);
  square->Release();
  EXPECT_EQ(Segments(square), 2);
  EXPECT_FALSE(square->Line->line) << "the segment after the finger is gone";
  // The next press must start on the last reached dot again.
  square->Press({-2, -2});
  // The dot showing at (-2, -2) is now index 4, while index 2 is the last one reached, so no drag
  // begins. From (2, 2) it resumes over indices 3 and 4, giving four segments for five dots.
  EXPECT_FALSE(square->isMousePressed);
  square->Press({2, 2});
  square->Move({2, -2});
  square->Move({-2, -2});
  EXPECT_EQ(square->currentPoint, 4);
  EXPECT_EQ(Segments(square), 4);
}

// Open outlines are used so that the last dot shows from the beginning and one press can finish
// the first outline. Its sound starts between 0.15 and 0.25 seconds later. The picture is still
// fading at 2.05 seconds, and by 2.55 it is full and the second outline is active.
TEST_F(PictureGameTest, AFinishedOutlineFadesItsPictureInAndTheNextOneStarts) {
  PictureElement* first = Outline("A", {{-1, 0}, {1, 0}}, true, false);
  PictureElement* second = Outline("B", {{-1, 2}, {1, 2}}, false, false);
  driver.Frames(2);
  first->Press({1, 0});  // two dots: the first join completes it
  EXPECT_FALSE(first->Enabled());
  EXPECT_FALSE(first->Points[0]->ActiveSelf());
  EXPECT_FALSE(first->Line->GetObject().ActiveSelf());
  driver.Seconds(0.15);
  EXPECT_EQ(Count("pl_tin_din"), 0);
  driver.Seconds(0.1);
  EXPECT_EQ(Count("pl_tin_din"), 1);
  EXPECT_FALSE(second->GetObject().ActiveSelf());
  driver.Seconds(1.8);
  EXPECT_LT(first->PictureAlpha(), 1);
  driver.Seconds(0.5);
  EXPECT_EQ(first->PictureAlpha(), 1);
  EXPECT_TRUE(second->GetObject().ActiveSelf());
  EXPECT_EQ(controller->currentQuest, 1);
  EXPECT_FALSE(controller->Ended());
}

TEST_F(PictureGameTest, TheLastOutlineEndsTheGameWithItsEffectSoundAndTheNextStep) {
  BufferManager::SetVar(BufferManagerVars::SecondFlourPictureStep, 1);
  PictureElement* only = Outline("A", {{-1, 0}, {1, 0}}, true, false);
  driver.Frames(2);
  only->Press({-1, 0});
  only->Move({1, 0});
  // Three seconds cover the fade measured in the test above, which is over by 2.55 seconds.
  driver.Seconds(3);
  EXPECT_TRUE(controller->Ended());
  EXPECT_TRUE(final_effect->ActiveSelf());
  EXPECT_EQ(Count("pictureComplete"), 1);
  // The clip was registered in the constructor, so a start would have been logged; zero means that
  // nothing asked for it.
  EXPECT_EQ(Count("m-22"), 0) << "the picture's own sound is its praise";
  EXPECT_GE(BufferManager::GetVar<int>(BufferManagerVars::SecondFlourPictureStep, 0), 1);
}

// Hits are matched by object name. With index 2 renamed to match index 1, one move over (0, 0)
// takes currentPoint from 0 through 1 to 2, although the finger is not near (2, 0). Shipped scenes
// therefore need unique dot names, which the data test below checks.
TEST_F(PictureGameTest, DotsOfOneNameAllTakeTheSameHitEachByItsFirstPlace) {
  PictureElement* e = Outline("D", {{-2, 0}, {0, 0}, {2, 0}, {4, 0}}, true);
  // The third dot is listed again after the first: one hit at it reaches index 2 once by name.
  e->Points[2]->SetName("D2");
  driver.Frames(2);
  e->Press({-2, 0});
  e->Move({0, 0});  // both "D2" dots go through the check: the second (index 2) is the next one then
  EXPECT_EQ(e->currentPoint, 2);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The dots of each outline, as the picture scenes place them.
struct SceneDot {
  std::string name;
  // The x and y as listed under the dot's parent; depth is left out.
  glm::vec2 at;
};

// Gathers one outline for each object named "Dots", in file order, and searches children at any
// depth.
void CollectOutlines(const YAML::Node& objects, std::vector<std::vector<SceneDot>>& outlines) {
  for (const YAML::Node& object : objects) {
    if (object["name"] && object["name"].as<std::string>() == "Dots") {
      // This reference into the outer vector is finished with before the recursive call below,
      // which may grow the vector and move its elements.
      std::vector<SceneDot>& dots = outlines.emplace_back();
      for (const YAML::Node& dot : object["children"])
        dots.push_back({dot["name"].as<std::string>(),
                        {dot["position"][0].as<float>(), dot["position"][1].as<float>()}});
    }
    if (object["children"]) CollectOutlines(object["children"], outlines);
  }
}

TEST(PictureScenes, DotsHaveUniqueNamesAndTheirDiscsNeverOverlapWhileShown) {
  const char* source = std::getenv("LAMPLIGHT_SOURCE");
  ASSERT_NE(source, nullptr);
  const std::string root = std::string(source) + "/assets/";
  // The radius is found by position in the template: first object, second component. Reordering
  // the template's components breaks this lookup.
  const float radius =
      YAML::LoadFile(
          root +
          "templates/upper_floor/dot.yaml")["objects"][0]["components"][1]["CircleCollider2D"]["Radius"]
          .as<float>();
  for (const char* scene : {"MiniGamePicture01", "MiniGamePicture02", "MiniGamePicture03"}) {
    std::vector<std::vector<SceneDot>> outlines;
    CollectOutlines(YAML::LoadFile(root + "scenes/" + scene + ".yaml")["objects"], outlines);
    // Without this, a scene in which no "Dots" object was found would pass with nothing checked.
    ASSERT_FALSE(outlines.empty()) << scene;
    // Names are gathered for the whole scene, so a name shared by two different outlines fails as
    // well.
    std::set<std::string> names;
    for (const std::vector<SceneDot>& dots : outlines) {
      ASSERT_GE(dots.size(), 3u) << scene;
      // The last dot closes the outline on the first, which is hidden by then.
      EXPECT_LT(glm::distance(dots.front().at, dots.back().at), 1e-3f) << scene;
      for (size_t i = 0; i < dots.size(); ++i) {
        EXPECT_TRUE(names.insert(dots[i].name).second) << scene << ": " << dots[i].name << " twice";
        // Starting at i + 1 compares each pair once. The first and last dots are left out because
        // they share a place on purpose. For a radius of 0.5, centres 1.0 apart pass and 0.9 apart
        // fail, since one touch could then hit two dots.
        for (size_t j = i + 1; j < dots.size(); ++j) {
          if (i == 0 && j + 1 == dots.size()) continue;
          EXPECT_GE(glm::distance(dots[i].at, dots[j].at), 2 * radius)
              << scene << ": " << dots[i].name << " and " << dots[j].name << " overlap";
        }
      }
    }
  }
}

}  // namespace
}  // namespace engine
