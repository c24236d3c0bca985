/*
 * Plays the dog yard's story on a frame loop, from the walks and the digging to the well, the
 * lantern and bedtime, and on a later visit. The yard script is at the centre: animation events,
 * finished walks and taps reach it, and it moves the dog and the camera, starts lines and raises
 * events. The fixture logs those events as short texts in raised, beside the log of begun clips.
 * The still test clips carry no events, so tests call the event handlers themselves, in story
 * order. The final test reads the shipped dog controller and needs LAMPLIGHT_SOURCE.
 */
#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/sound/sound_fixture.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "framework/pause/pause_manager.h"
#include "framework/scenes/buffer_manager.h"
#include "game/audio/audio_utils.h"
#include "game/audio/sound_presets.h"
#include "game/input/clickable_component.h"
#include "game/scene/fade_camera_sprite.h"
#include "locations/girl_house/dog_yard/dig_holes.h"
#include "locations/girl_house/dog_yard/dog.h"
#include "locations/girl_house/dog_yard/dog_yard_story.h"
#include "locations/girl_house/dog_yard/well_and_lantern.h"
#include "locations/girl_house/dog_yard/yard_camera.h"

namespace engine {
namespace {

using Yard = SceneManager_PirtaHome_Dog;
using Dog = GameCharacter_Dog;

// The dog's state machine with still clips: enough to see which state he is in.
constexpr const char* kDogController = R"(
parameters: [{name: Bark, type: trigger}, {name: StopBark, type: trigger}, {name: StopAgree, type: trigger},
             {name: StartDigging, type: trigger}, {name: BoneLeft, type: trigger}, {name: BoneRight, type: trigger}]
clips: {still: {length: 1, loop: true, curves: []}}
default: Idle
states:
  - {name: Idle, clip: still}
  - {name: Bark, clip: still}
  - {name: Dig, clip: still}
  - {name: Sleep, clip: still}
  - {name: BoneLeft, clip: still}
  - {name: BoneRight, clip: still}
transitions:
  - {from: any, to: BoneLeft, trigger: BoneLeft}
  - {from: any, to: BoneRight, trigger: BoneRight}
  - {from: any, to: Bark, trigger: Bark}
  - {from: any, to: Bark, trigger: StopBark}
  - {from: any, to: Idle, trigger: StopAgree}
  - {from: any, to: Dig, trigger: StartDigging}
)";

// The yard in code: the script, a dog on his carrier with two of the yard's places and the
// camera's first station, a darkness sprite and one-second lines, on the real frame loop.
class DogYardTest : public testing::SoundTest {
 protected:
  // Length of the registered clips in seconds. The timed checks count on it: a reminder begun at
  // about ten seconds is over at about eleven, when the dog barks.
  static constexpr double kLine = 1;

  explicit DogYardTest(bool revisit = false) {
    for (const char* line : {"m-5",        "m-10",
                             "m-22",       "m-62",
                             "m-80",       "m-81",
                             "m-82",       "m-83",
                             "m-83_1",     "m-85",
                             "m-86",       "m-88",
                             "m-89",       "m-91",
                             "m-92",       "m-93",
                             "m-94",       "m-95",
                             "m-96",       "m-97",
                             "m-98",       "m-99",
                             "m-77",       "m-100",
                             "m-101",      "m-102",
                             "m-103",      "m-104",
                             "lose_sound", "click_sound",
                             "new_toy",    "complete_sound",
                             "dog_sleep",  "dog_search_sound"})
      AddClip(line, kLine);
    std::vector<SceneError> errors;
    // Registered under the same path that the dog's animator is given below, so the animator runs
    // this small machine.
    ControllerLibrary::Get().Add(
        "test/dog.controller.yaml",
        AnimatorController::Parse("test/dog.controller.yaml", kDogController, errors));
    // Both branches settle the flag before the yard is created, so neither kind of visit depends
    // on what an earlier test left behind.
    if (revisit)
      BufferManager::SetVar(BufferManagerVars::IsLevelCompleted, true);
    else
      BufferManager::RemoveVar(BufferManagerVars::IsLevelCompleted);
    World::Get().SetActiveScene(World::Get().CreateScene("SceneLocationPirtaHome_Dog"));

    Object* darkness = Object::Create("Darkness");
    darkness->AddComponent<SpriteRenderer>();
    // Clear at first, so that the darkness checked after the lantern goes out must have come from
    // the story.
    darkness->AddComponent<FadeCameraSprite>()->SetA(0);
    // The object's name is also the camera state that leads to it: Play("firstIdle") glides here.
    Object* station = Object::Create("firstIdle");
    station->GetTransform().SetPosition({0, 1.8f, -7});
    station->GetTransform().SetEuler({11, 0, 0});
    places = Object::Create("Places");
    // Places are known by the number in their name, not by their order: child 1 is place "3".
    // Place 0 lies at (-1, 0, 1), place 3 at the origin.
    for (auto [name, at] :
         {std::pair{"0", glm::vec3(-1, 0, 1)}, {"3", glm::vec3(0, 0, 0)}, {"6", glm::vec3(0, 0, 1)}}) {
      Object* place = Object::Create(name);
      place->SetParent(places, false);
      place->GetTransform().SetLocalPosition(at);
    }
    waypoints = places->AddComponent<Dog_WaypointsManager>();
    for (size_t i = 0; i < places->ChildCount(); ++i) waypoints->Places.emplace_back(places->Child(i));
    // Yard places are linked both ways, so 0 and 3 give "WayPoint_0-3" and "WayPoint_3-0". A chain
    // is linked forwards only, so 0 and 6 give just "WayPoint_0-6".
    waypoints->Yard = {0, 3};
    waypoints->Chain = {0, 6};
    waypoints->OnCreate();  // the lists were set after its creation

    rig = Object::Create("Rig");
    camera = rig->AddComponent<DogYard_Camera>();
    camera->Stations = {Ref<Object>(station)};
    camera->Follow = Ref<Object>(station);
    camera->Waypoints = Ref<Dog_WaypointsManager>(waypoints);

    Object* script = Object::Create("DogYard");
    script->SetParent(rig, false);
    yard = script->AddComponent<Yard>();
    // The two numbers select the walk by name, here "WayPoint_0-3", so both must be among the
    // places above for the dog to have a path.
    yard->PathFrom = 0;
    yard->PathTo = 3;
    yard->CameraAnim = Ref<DogYard_Camera>(camera);

    // Walks move this carrier, and the dog rides on it as a child. It starts on place 0, where the
    // first walk begins.
    carrier = Object::Create("DogRoot");
    carrier->GetTransform().SetPosition({-1, 0, 1});
    Object* dog_object = Object::Create("Dog");
    dog_object->SetParent(carrier, false);
    dog_object->AddComponent<Animator>()->controller_path = "test/dog.controller.yaml";
    dog = dog_object->AddComponent<Dog>();
    dog->dog_WaypointsManager = Ref<Dog_WaypointsManager>(waypoints);
    yard->dog = Ref<Dog>(dog);
    // The handlers keep the address of the event as its identity, and Name turns that into text.
    // Events with a number need a loop of their own, because their handler takes an int, which is
    // added to the text: hole 3 gives "dig 3".
    for (auto* e : {&yard->OnShowTutorial, &yard->OnHideTutorial, &yard->OnWaitTurnOnLight,
                    &yard->OnWaitTurnOffLight, &yard->OnWaitClickWell})
      e->Add(nullptr, std::function<void()>([this, e] { raised.push_back(Name(e)); }));
    for (auto* e : {&yard->OnRemindDigging, &yard->OnStartDigging, &yard->OnEndPartDiggingEvent,
                    &yard->OnEndDiggingEvent})
      e->Add(nullptr,
             std::function<void(int)>([this, e](int n) { raised.push_back(Name(e) + std::to_string(n)); }));
  }
  // The reminders are stopped through static calls and do not belong to this fixture, so one left
  // running could speak in the next test.
  ~DogYardTest() override {
    SoundPresets::StopLigtsOffReminder();
    AudioUtils::StopRemind();
    BufferManager::RemoveVar(BufferManagerVars::IsLevelCompleted);
  }

  // Compares addresses, through a void pointer because the two kinds of event have different
  // types. Names of numbered events end in a space for the number to follow. The last return
  // stands for OnEndDiggingEvent, the one registered event not tested for above it.
  std::string Name(const void* e) const {
    if (e == &yard->OnShowTutorial) return "show";
    if (e == &yard->OnHideTutorial) return "hide";
    if (e == &yard->OnWaitTurnOnLight) return "light on";
    if (e == &yard->OnWaitTurnOffLight) return "light off";
    if (e == &yard->OnWaitClickWell) return "well";
    if (e == &yard->OnRemindDigging) return "wiggle ";
    if (e == &yard->OnStartDigging) return "dig ";
    if (e == &yard->OnEndPartDiggingEvent) return "find ";
    return "dug ";
  }
  int Count(const std::string& clip) const {
    return static_cast<int>(
        std::count_if(began.begin(), began.end(), [&](const Began& b) { return b.clip == clip; }));
  }
  // Looks for the whole text, number included: "dig" does not find "dig 3".
  bool Raised(const std::string& name) const {
    return std::find(raised.begin(), raised.end(), name) != raised.end();
  }
  std::string DogState() const { return std::string(dog->MyAnimator()->CurrentState().name); }
  // The dog has reached the hole that he was sent to.
  void ArriveAtHole() {
    // Reports the start and the end of a walk without moving the carrier. The yard then treats
    // PathTo as reached and waits for the digging to begin.
    yard->Dog_OnStartPathMoving();
    yard->Dog_OnEndPathMoving();
  }

  Object* places = nullptr;
  Dog_WaypointsManager* waypoints = nullptr;
  Object* rig = nullptr;
  DogYard_Camera* camera = nullptr;
  Yard* yard = nullptr;
  Object* carrier = nullptr;
  Dog* dog = nullptr;
  std::vector<std::string> raised;
};

// The end of the search clip starts the walk, and the walk is counted at its start, not at its
// arrival. On arrival PathFrom takes over the place reached, so the next walk begins there.
TEST_F(DogYardTest, WalksAreMadeFromThePlacesAndTheDogTrotsToTheEnd) {
  EXPECT_EQ(waypoints->GetWaypoints("WayPoint_0-3").front(), glm::vec3(-1, 0, 1));
  EXPECT_EQ(waypoints->GetWaypoints("WayPoint_3-0").back(), glm::vec3(-1, 0, 1));
  EXPECT_FALSE(waypoints->GetWaypoints("WayPoint_0-6").empty());
  EXPECT_TRUE(waypoints->GetWaypoints("WayPoint_6-0").empty()) << "a chain runs one way";
  driver.Frames(2);
  dog->OnEndSearchAnimEvent();
  EXPECT_EQ(yard->CompletePathCount, 1);
  EXPECT_EQ(camera->CurrentState(), "DogMoving_0-3");
  // About 1.5 m at 0.33 m a second.
  ASSERT_TRUE(RunUntil([&] { return yard->cameraState == Yard::CameraState::Wait4StartDigging; }, 8));
  EXPECT_LT(glm::distance(carrier->GetTransform().Position(), glm::vec3(0)), 1e-3f);
  EXPECT_EQ(yard->PathFrom, 3);
  EXPECT_EQ(DogState(), "Bark") << "the first walk ends with a bark";
}

// A walk comes to its place from behind as the place is turned, so that the dog ends it facing
// the camera (-z), or three-quarters to it at a turned place.
TEST_F(DogYardTest, AWalkEndsFacingAsItsPlaceIsTurned) {
  // The first pass leaves the carrier, the path numbers and the state moved on, so they are put
  // back by hand for the second. OnCreate has to run again because the walks are worked out from
  // the places' turns when it is called.
  for (float yaw : {0.0f, -35.0f}) {
    SCOPED_TRACE(yaw);
    places->Child(1)->GetTransform().SetLocalEuler({0, yaw, 0});
    waypoints->OnCreate();
    carrier->GetTransform().SetPosition({-1, 0, 1});
    yard->PathFrom = 0;
    yard->PathTo = 3;
    yard->cameraState = Yard::CameraState::Default;
    driver.Frames(2);
    dog->OnEndSearchAnimEvent();
    ASSERT_TRUE(RunUntil([&] { return yard->cameraState == Yard::CameraState::Wait4StartDigging; }, 8));
    const float turn = glm::radians(yaw);
    // A yaw of 0 gives (0, 0, -1), and -35 gives about (0.57, 0, -0.82). The bound of 0.98 on the
    // dot product allows the dog to be some 11 degrees off.
    const glm::vec3 facing{-std::sin(turn), 0, -std::cos(turn)};
    EXPECT_GT(glm::dot(carrier->GetTransform().TransformDirection({0, 0, 1}), facing), 0.98f);
  }
}

TEST_F(DogYardTest, AWalkTheYardHasNotGotIsLoggedAndEndsAtOnce) {
  driver.Frames(2);
  yard->PathTo = 4;  // no place 4 here
  dog->OnEndSearchAnimEvent();
  // No frame has run since the event, so the missing walk must have been counted and ended inside
  // the call. Waiting for an arrival here would leave the story stuck.
  EXPECT_EQ(yard->CompletePathCount, 1);
  EXPECT_EQ(yard->cameraState, Yard::CameraState::Wait4StartDigging) << "the story goes on";
  EXPECT_EQ(yard->PathFrom, 4);
}

TEST_F(DogYardTest, ATapDigsWhereTheDogStandsAndOnlyWhenHeWaits) {
  driver.Frames(2);
  yard->ClickOnDigHole(3);
  EXPECT_EQ(Count("click_sound"), 0) << "a tap while he walks does nothing";
  ArriveAtHole();
  driver.Frames(2);
  // The tap names hole 5 while the dog stands at 3. In this state a tap only says "dig now", and
  // its number is not used.
  yard->ClickOnDigHole(5);
  EXPECT_EQ(yard->cameraState, Yard::CameraState::Default);
  EXPECT_TRUE(dog->isDigging);
  driver.Frames(2);
  EXPECT_EQ(DogState(), "Dig");
  yard->StartDigging();
  EXPECT_TRUE(Raised("dig 3")) << "the dog digs at his own hole, not the tapped one";
  // The spoken reminder comes about ten seconds after arrival, so twelve silent seconds show that
  // the tap cancelled it.
  driver.Seconds(12);
  EXPECT_EQ(Count("m-85") + Count("m-86"), 0) << "the tap stopped the reminder";
}

// Counted from the arrival, the hole wiggles between 4.9 and 5.1 seconds, and the first line has
// begun by 10.1. It ends a second later and the dog has barked by 11.3; the second line has begun
// by 15.3. The two clips are added up because either may be the one spoken.
TEST_F(DogYardTest, WaitingAtAHoleWigglesItAtFiveSecondsThenRemindsEveryFive) {
  driver.Frames(2);
  ArriveAtHole();
  driver.Seconds(4.9);
  EXPECT_FALSE(Raised("wiggle 3"));
  driver.Seconds(0.2);
  EXPECT_TRUE(Raised("wiggle 3"));
  EXPECT_EQ(Count("m-85") + Count("m-86"), 0);
  driver.Seconds(5);
  EXPECT_EQ(Count("m-85") + Count("m-86"), 1);
  driver.Seconds(1.2);
  EXPECT_EQ(DogState(), "Bark") << "a bark when the line ends";
  driver.Seconds(4);
  EXPECT_EQ(Count("m-85") + Count("m-86"), 2);
}

TEST_F(DogYardTest, AToyMeansTryAgainAndPickTheNextHoleTheBoneMeansJoy) {
  driver.Frames(2);
  // The number of walks decides what is found: 2 means a toy and 5, further down, the bone. It is
  // also the number carried by the "find" and "dug" events, which is why they say 2 although the
  // hole is 3.
  yard->CompletePathCount = 2;
  yard->PathTo = 3;
  yard->StartDigging();
  yard->EndPartDigging();
  EXPECT_TRUE(Raised("find 2"));
  yard->OnEndDigging();
  ASSERT_TRUE(RunUntil([&] { return yard->cameraState == Yard::CameraState::Wait4SelectHole; }, 8));
  EXPECT_EQ(Count("lose_sound"), 1);
  EXPECT_EQ(Count("m-88") + Count("m-89"), 1);
  EXPECT_EQ(Count("m-91"), 1);
  EXPECT_TRUE(Raised("dug 2"));
  EXPECT_TRUE(Raised("show"));
  EXPECT_EQ(camera->CurrentState(), "SelectHole");
  // While a hole is to be chosen, the tapped number becomes the next destination, unlike a tap
  // while the dog waits to dig.
  yard->ClickOnDigHole(5);
  EXPECT_EQ(yard->PathTo, 5);
  EXPECT_TRUE(Raised("hide"));

  raised.clear();
  // The event log has been emptied but the clip log has not, so the counts below must stay at 1
  // from the toy's round. For the bone, the way home to place 0 is set as soon as the digging
  // starts.
  yard->CompletePathCount = 5;
  yard->StartDigging();
  EXPECT_EQ(yard->PathTo, 0) << "the bone goes home";
  yard->OnEndDigging();
  driver.Seconds(6);
  EXPECT_EQ(Count("lose_sound"), 1) << "no second lose sound";
  EXPECT_FALSE(Raised("show"));
  EXPECT_EQ(Count("m-91"), 1);
}

// The bucket's lines may end after the dog is home: the sequence that puts him to bed runs on
// and lets the lantern be put out.
TEST_F(DogYardTest, TheBucketsLinesEndingLateSpareTheSleep) {
  driver.Frames(2);
  // Starts the bucket's lines and sets the way home. The arrival is reported straight after it, so
  // two sequences overlap, and the end of the lines must not stop the one for bedtime.
  yard->EndInteractWithBucket();
  EXPECT_EQ(yard->PathTo, 9);
  yard->EndMovingFromWell();  // the walk home ends before the lines
  driver.Seconds(4);
  ASSERT_EQ(Count("m-101"), 1);
  driver.Seconds(8);
  EXPECT_TRUE(Raised("light off"));
  // No transition in the test machine leads to Sleep, so he can get there only by being put into
  // that state directly.
  EXPECT_EQ(DogState(), "Sleep");
  EXPECT_EQ(Count("m-103"), 1);
  EXPECT_EQ(Count("m-104"), 1);
}

TEST_F(DogYardTest, TheLanternOutEndsTheYardAndLaterTapsFindNoScript) {
  Object* hole_object = Object::Create("DigHole");
  auto* click = hole_object->AddComponent<ClickableComponent>();
  auto* hole = hole_object->AddComponent<InteractiveObject_DigHole>();
  hole->HoleIndex = 5;
  driver.Frames(2);
  // Putting out the lantern clears the static instance. A hole tapped afterwards looks for the
  // yard there, finds null and has to do nothing, not even click.
  yard->SwitchOffLamp();
  EXPECT_EQ(Yard::instance(), nullptr);
  PointerEventData e;
  click->OnPointerDownEvent(e);  // the fifth hole, tapped after the lantern
  driver.Frames(2);
  EXPECT_EQ(Count("click_sound"), 0);
  // One closing line is spoken, and either of the two clips will do.
  EXPECT_EQ(Count("m-22") + Count("m-62"), 1);
}

TEST_F(DogYardTest, LightingTheLanternSendsTheDogToTheWell) {
  Object* lamp_object = Object::Create("Lantern");
  auto* click = lamp_object->AddComponent<ClickableComponent>();
  auto* lamp = lamp_object->AddComponent<InteractiveObject_Lamp>();
  Object* lit = Object::Create("Lit");
  lit->SetActive(false);
  lamp->LanternLight = Ref<Object>(lit);
  driver.Frames(2);
  PointerEventData e;
  click->OnPointerDownEvent(e);
  EXPECT_FALSE(lamp->IsLit()) << "dark until the dog stands at it";
  // Stands in for the dog's arrival in the dark corner. The lantern takes taps only after the yard
  // has raised "light on", so the test waits for that before tapping again.
  yard->EndMovingToDark();
  ASSERT_TRUE(RunUntil([&] { return Raised("light on"); }, 12));
  EXPECT_EQ(camera->CurrentState(), "ShowLamp");
  click->OnPointerDownEvent(e);
  EXPECT_TRUE(lamp->IsLit());
  // Lighting the lantern sets the next walk's goal to place 8.
  EXPECT_EQ(yard->PathTo, 8);
  click->OnPointerDownEvent(e);
  EXPECT_TRUE(lamp->IsLit()) << "it goes out only once the dog sleeps";
  // Raised by hand in place of the whole bedtime sequence. The lantern listens to this event, and
  // the next tap may put it out.
  yard->OnWaitTurnOffLight();
  click->OnPointerDownEvent(e);
  EXPECT_FALSE(lamp->IsLit());
  EXPECT_EQ(Yard::instance(), nullptr);
  driver.Seconds(4);
  EXPECT_GT(FadeCameraSprite::Instance()->GetA(), 0.95f) << "the lantern's light is out of the yard";
}

// Each accepted tap clicks once and then blocks further taps until the clip's own end event
// arrives. The double taps check that block, and the handlers called between them play the part of
// the clips.
TEST_F(DogYardTest, TheWellTakesOneTapForEachStepOfItsClips) {
  Object* well_object = Object::Create("Well");
  auto* click = well_object->AddComponent<ClickableComponent>();
  auto* well = well_object->AddComponent<InteractiveObject_Well>();
  Object* bucket = Object::Create("Bucket");
  well->Vidro = Ref<Object>(bucket);
  Object* dogs_bucket = Object::Create("DogsBucket");
  dogs_bucket->SetActive(false);
  dog->Vidro = Ref<Object>(dogs_bucket);
  driver.Frames(2);
  PointerEventData e;
  click->OnPointerDownEvent(e);
  EXPECT_EQ(Count("click_sound"), 0) << "before the dog is at the well";
  // The arrival opens the well for taps and starts its line; the tap before it was ignored.
  yard->EndMovingToWell();
  driver.Frames(2);
  EXPECT_EQ(Count("m-98"), 1);
  click->OnPointerDownEvent(e);
  click->OnPointerDownEvent(e);
  EXPECT_EQ(Count("click_sound"), 1) << "the second tap waits for the bucket to stop";
  well->OnStopFallingAnimEvent();
  EXPECT_EQ(well->state, InteractiveObject_Well::WellState::Spin);
  for (int turn = 0; turn < 2; ++turn) {
    click->OnPointerDownEvent(e);
    click->OnPointerDownEvent(e);
    well->OnSpinAnimEvent();
  }
  click->OnPointerDownEvent(e);
  well->OnEndFirstAnimEvent();
  // One tap dropped the bucket, two turned the crank and one more led to the first end event,
  // which makes four. The second tap of each pair was not counted.
  EXPECT_EQ(Count("click_sound"), 4);
  click->OnPointerDownEvent(e);
  well->OnEndSideAnimEvent();
  EXPECT_EQ(well->state, InteractiveObject_Well::WellState::Filling);
  for (int pour = 1; pour <= 3; ++pour) {
    click->OnPointerDownEvent(e);
    well->OnEndFillingAnimEvent();
  }
  EXPECT_TRUE(bucket->ActiveSelf());
  // After three pours, a fourth tap hands the bucket over: the well's own is hidden and the one on
  // the dog appears.
  click->OnPointerDownEvent(e);
  EXPECT_FALSE(bucket->ActiveSelf());
  EXPECT_TRUE(dogs_bucket->ActiveSelf()) << "the dog pulls it down";
  EXPECT_FALSE(well->isClickable);
  // The total is remembered instead of written as a number, so the check holds whatever the steps
  // before it added.
  int taps = Count("click_sound");
  well->OnEndFillingAnimEvent();
  click->OnPointerDownEvent(e);
  EXPECT_EQ(Count("click_sound"), taps) << "the well has let go of the taps";
}

TEST_F(DogYardTest, TheCameraGlidesToStationsAndFramesTheWalksFromThePlaces) {
  driver.Frames(2);
  camera->Play("DogMoving_0-3");
  // The target is optional: it holds a position while the camera is on its way and is empty once
  // it has arrived, which the last wait relies on.
  ASSERT_TRUE(camera->TargetPosition());
  glm::vec3 walk = *camera->TargetPosition();
  // With one number the camera frames a place, with two the end of a walk. Place 0 is at x = -1
  // and the walk ends at x = 0, so the first target must lie further left.
  camera->Play("DogMoving_0");
  glm::vec3 place = *camera->TargetPosition();
  EXPECT_LT(place.x, walk.x) << "place 0 lies to the left of the walk's end";
  EXPECT_GT(walk.z, place.z) << "a walk's end is framed closer";
  // An unknown state is ignored and the previous target stays exactly as it was.
  camera->Play("NoSuchState");
  EXPECT_EQ(*camera->TargetPosition(), place);
  camera->Play("firstIdle");
  ASSERT_TRUE(RunUntil([&] { return !camera->TargetPosition(); }, 10));
  EXPECT_LT(glm::distance(rig->GetTransform().Position(), glm::vec3(0, 1.8f, -7)), 1e-3f);
}

TEST_F(DogYardTest, TheHintCameraDropsBehindThePausePanel) {
  Object* hints = Object::Create("Hints");
  auto* hint_camera = hints->AddComponent<Camera>();
  hints->AddComponent<DigHole_Tutorial>();
  driver.Frames(2);
  // The depth is read straight after the call with no frame in between, so the hint camera must
  // react to the pause itself and not to an update, which might not run while paused.
  PauseManager::SetPause(true);
  EXPECT_EQ(hint_camera->Depth, DigHole_Tutorial::kPausedDepth);
  PauseManager::SetPause(false);
  EXPECT_EQ(hint_camera->Depth, DigHole_Tutorial::kPlayingDepth);
}

TEST_F(DogYardTest, TheBoneIsLaidToTheRightOnlyAfterTheSecondHole) {
  Object* bone = Object::Create("Bone");
  Object* laid = Object::Create("BoneClone");
  laid->SetActive(false);
  dog->Bone = Ref<Object>(bone);
  dog->BoneClone = Ref<Object>(laid);
  driver.Frames(2);
  for (auto [last_hole, expected] : {std::pair{2, "BoneRight"}, {4, "BoneLeft"}, {1, "BoneLeft"}}) {
    // PathFrom is the place the dog has come from, and it picks the side. The bone is shown again
    // in each round because laying it down hides it.
    yard->PathFrom = last_hole;
    bone->SetActive(true);
    dog->OnEndPutBoneAnimEvent();
    driver.Frames(2);
    EXPECT_EQ(DogState(), expected) << "after hole " << last_hole;
    EXPECT_TRUE(laid->ActiveSelf());
    EXPECT_FALSE(bone->ActiveSelf());
  }
}

// The swap is tied to the number 1 and happens inside the call, so no frames are run.
TEST_F(DogYardTest, TheFirstHelpingSwapsTheCarriedBowlForTheFullOne) {
  Object* plate = Object::Create("Plate");
  Object* water = Object::Create("Water");
  water->SetActive(false);
  dog->Plate = Ref<Object>(plate);
  dog->Water = Ref<Animator>(water->AddComponent<Animator>());
  dog->KolodecVoda(1);
  EXPECT_TRUE(water->ActiveSelf());
  EXPECT_FALSE(plate->ActiveSelf());
  plate->SetActive(true);  // as though he had it again: later helpings leave the bowls alone
  dog->KolodecVoda(2);
  dog->KolodecVoda(3);
  EXPECT_TRUE(plate->ActiveSelf());
  EXPECT_TRUE(water->ActiveSelf());
}

// The bowl he puts down lies upright on the ground: on the spot it is near (where the full bowl
// will stand), else right below his mouth; taken up, it is back in his mouth as it was held.
TEST_F(DogYardTest, ABowlPutDownLiesOnTheGroundAndIsTakenUpIntoTheSameHold) {
  Object* holder = Object::Create("Holder");
  Object* head = Object::Create("head");
  head->SetParent(holder);
  head->GetTransform().SetLocalPosition({0, 0.6f, -0.4f});
  head->GetTransform().SetLocalEuler({-30, 0, 0});
  Object* spot = Object::Create("Spot");
  spot->GetTransform().SetPosition({0.3f, 0, -0.6f});
  Object* bowl = Object::Create("Bowl");
  bowl->GetTransform().SetPosition({0, 0.4f, -0.7f});
  auto* held = bowl->AddComponent<DogYard_HeldProp>();
  held->Holder = Ref<Object>(holder);
  held->Spots = {Ref<Object>(spot)};
  driver.Frames(1);
  // The bowl was placed in the world without a parent. Within one frame the prop has found the
  // "head" below its holder and hung itself there.
  ASSERT_EQ(bowl->Parent(), head);
  glm::vec3 hold = bowl->GetTransform().LocalPosition();

  // Along the ground the bowl starts about 0.32 from the spot, 0.3 in x and 0.1 in z. A reach of
  // 0.5 takes the spot in; with 0.1 the x distance alone rules it out, and the bowl goes straight
  // down.
  for (float reach : {0.5f, 0.1f}) {
    held->Reach = reach;
    held->SetDown();
    glm::vec3 lies = bowl->GetTransform().Position();
    // The second pass starts with the head still turned to -50, which carries the bowl to another
    // z. The expected z is therefore taken from the result, while x and y stay fixed at 0.
    glm::vec3 expected = reach > 0.3f ? glm::vec3(0.3f, 0, -0.6f) : glm::vec3(0, 0, lies.z);
    EXPECT_NEAR(lies.x, expected.x, 1e-4) << reach;
    EXPECT_NEAR(lies.y, 0, 1e-4) << reach;
    EXPECT_NEAR(lies.z, expected.z, 1e-4) << reach;
    EXPECT_NEAR(bowl->GetTransform().Up().y, 1, 1e-4) << "upright";
    EXPECT_NE(bowl->Parent(), head);
    head->GetTransform().SetLocalEuler({-50, 0, 0});  // his head moves while the bowl lies there
    EXPECT_NEAR(bowl->GetTransform().Position().y, 0, 1e-4);
    // The hold is compared in the head's own space. The head has turned since the bowl was put
    // down, so going back to the old world position would fail.
    held->PickUp();
    EXPECT_EQ(bowl->Parent(), head);
    EXPECT_NEAR(glm::length(bowl->GetTransform().LocalPosition() - hold), 0, 1e-4);
  }
}

class DogYardRevisitTest : public DogYardTest {
 protected:
  // The flag has to go through the constructor, since the yard is built there and a later change
  // would miss its start.
  DogYardRevisitTest() : DogYardTest(true) {}
};

TEST_F(DogYardRevisitTest, ShowsTheSleepingDogAndSaysOneLine) {
  // Two frames let both the yard and the dog start. The dog's own start must not undo the sleep
  // that the yard has set.
  driver.Frames(2);
  EXPECT_EQ(DogState(), "Sleep") << "the dog's start came after the script's";
  driver.Seconds(2.2);
  EXPECT_EQ(Count("m-10"), 1);
  EXPECT_EQ(Count("m-80"), 0);
}

// The shipped state machine: the water brings the dog to drink from wherever the winding leaves
// him, also from the crank when a wind cut short by another never played its paw-off moment.
TEST(DogControllerTest, TheWaterBringsTheDogToDrinkFromEveryPlaceTheWindingLeavesHim) {
  const char* source = std::getenv("LAMPLIGHT_SOURCE");
  ASSERT_TRUE(source);
  const YAML::Node controller =
      YAML::LoadFile(std::string(source) + "/assets/animation/dog_yard/dog.controller.yaml");
  // Each state needs a transition of its own here, because one from "any" would not match these
  // names. Drink is in the list too, so another helping starts the drinking again.
  for (const char* from : {"Idle", "PutPlate", "Crank", "Drink"}) {
    bool drinks = false;
    // A transition may come without a trigger, so its presence is tested before the text is read;
    // converting a missing node to a string would throw.
    for (const YAML::Node& t : controller["transitions"])
      drinks = drinks || (t["from"].as<std::string>() == from && t["to"].as<std::string>() == "Drink" &&
                          t["trigger"] && t["trigger"].as<std::string>() == "KolodecVoda");
    EXPECT_TRUE(drinks) << from;
  }
}

}  // namespace
}  // namespace engine
