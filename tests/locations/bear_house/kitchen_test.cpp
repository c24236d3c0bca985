/*
 * Runs the kitchen story of the bear house, with its fridge, carrots, toys, bucket and hat, and
 * checks counters, raised events, the camera rig and the voice lines that began. The tests call
 * the handlers that taps, drags and animation clips would reach, let frames or seconds pass on the
 * real loop, and then look at the result. The fixtures build on one another: the kitchen script
 * alone, then a fridge door with its cabinet, then a draggable carrot, and beside these a pair of
 * hinting toys. Level variables and the skill are set through static calls, so the code clears or
 * restores them itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/sound/audio_controller.h"
#include "content/sound/sound_fixture.h"
#include "engine/animation/settle_after_jump.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "framework/scenes/buffer_manager.h"
#include "game/audio/audio_utils.h"
#include "game/audio/sound_presets.h"
#include "game/progress/game_settings_custom.h"
#include "game/scene/fade_camera_sprite.h"
#include "locations/bear_house/first_floor_episodes.h"
#include "locations/bear_house/kitchen/carrots_and_fridge.h"
#include "locations/bear_house/kitchen/kitchen_hare.h"
#include "locations/bear_house/kitchen/kitchen_story.h"
#include "locations/bear_house/kitchen/toys.h"

namespace engine {
namespace {

using Kitchen = SceneManager_GrumokHouse_FirstFlour_Kitchen;

// A table of stored values against the group that must end up active. With nothing stored the
// result is the same as for 2, "Sleep", while 3 and -1 lie outside the three groups and leave them
// all inactive.
TEST(FirstFloorEpisodes, SwitchesOnTheGroupThatTheMapAskedFor) {
  struct Case {
    std::optional<int> stored;
    const char* expected;  // the group switched on, or "" for none
  };
  const Case cases[] = {
      {std::nullopt, "Sleep"}, {0, "LivingRoom"}, {1, "Kitchen"}, {2, "Sleep"}, {3, ""}, {-1, ""}};
  for (const Case& c : cases) {
    testing::FrameworkDriver driver;
    // Cleared on every pass, so that the nullopt case really finds no stored value, whatever ran
    // before it.
    BufferManager::RemoveVar(BufferManagerVars::LevelGrumokHouse);
    if (c.stored) BufferManager::SetVar(BufferManagerVars::LevelGrumokHouse, *c.stored);
    Object* groups[3];
    const char* names[3] = {"LivingRoom", "Kitchen", "Sleep"};
    // All three groups start inactive, so an active one at the end can only have been switched on
    // by the selector.
    for (int i = 0; i < 3; ++i) {
      groups[i] = Object::Create(names[i]);
      groups[i]->SetActive(false);
    }
    Object* selector = Object::Create("Episodes");
    // The selector is kept inactive while its component is added and given its groups. Activating
    // it is what makes it choose, and the three lists must be filled by then.
    selector->SetActive(false);
    auto* episodes = selector->AddComponent<SceneManager_GrumokHouse_FirstFlour>();
    episodes->LivingRoom = {Ref<Object>(groups[0])};
    episodes->Kitchen = {Ref<Object>(groups[1])};
    episodes->Sleep = {Ref<Object>(groups[2])};
    selector->SetActive(true);
    // No frame runs between the activation and this check, so the choice has to be made during the
    // activation itself. For a stored 1 the expected name is "Kitchen", so groups[1] must be
    // active and the other two not; an expected "" equals no name and asks for three inactive
    // groups.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(groups[i]->ActiveSelf(), std::string(names[i]) == c.expected)
          << names[i] << " with " << (c.stored ? std::to_string(*c.stored) : "nothing");
  }
}

// The kitchen in code: the script on a child of the camera rig, two camera stations, a darkness
// sprite, and short voice lines, on the real frame loop.
class KitchenTest : public testing::SoundTest {
 protected:
  static constexpr double kLine = 1;  // seconds of every line here

  // Sets up the clips, the scene, the rig with its stations, and the darkness before the kitchen
  // script, and fills the script's fields before the first frame runs. The tests that change a
  // counter rely on this too: they do it right after construction or after a few frames.
  KitchenTest() {
    for (const char* line : {"m-5", "m-10", "m-21", "m-22", "m-24", "m-25", "m-26", "m-27", "m-28", "m-29",
                             "m-30", "m-31", "m-62"})
      AddClip(line, kLine);
    // A completed flag left by another test would change how the level starts, so it is removed
    // before the scene is made.
    BufferManager::RemoveVar(BufferManagerVars::IsLevelCompleted);
    scene = World::Get().CreateScene("SceneLocationGrumokHouseFirstFlour");
    World::Get().SetActiveScene(scene);
    rig = Object::Create("Rig");
    // The start pose is about 0.4 away from the toys station and 0.5 from the last one. RigAt is
    // therefore false for both until the rig has really moved.
    rig->GetTransform().SetPosition({-1, 2.85f, 7.5f});
    rig->GetTransform().SetEuler({11, 1, 0});
    toys_station = Station("Toys", {-0.6f, 2.85f, 7.45f}, {11, 5, 0});
    last_station = Station("Last", {-0.5f, 2.8f, 7.6f}, {11, 3, 0});
    Object* darkness = Object::Create("Darkness");
    darkness->AddComponent<SpriteRenderer>();
    darkness->AddComponent<FadeCameraSprite>()->SetA(0);
    Object* script = Object::Create("Kitchen");
    // The script sits on a child of the rig, but the tests read the rig: a camera move has to show
    // on the parent.
    script->SetParent(rig, false);
    kitchen = script->AddComponent<Kitchen>();
    // Two carrots and two toys are the smallest counts that tell "one is left" from "all are
    // done". Tests that need no carrots or toys set these to 0.
    kitchen->_AllCarrotCount = 2;
    kitchen->_AllToysCount = 2;
    kitchen->TargetCameraPos = Ref<Object>(toys_station);
    kitchen->TargetCameraPosLast = Ref<Object>(last_station);
    kitchen->OnAllToysCleared.Add(nullptr, std::function<void()>([] {}));  // the hat always listens
    // Every listener writes to the same list, so raised keeps the order of events across different
    // delegates. The delegate's address is captured by value, and Name turns it into a word when
    // the event comes.
    for (auto* e : {&kitchen->OnOpenRefrigirator, &kitchen->OnEatCarrot, &kitchen->OnMoveToTresh,
                    &kitchen->OnCollectedCarrot, &kitchen->OnCloseRefrigirator, &kitchen->OnAllToysCleared,
                    &kitchen->OnCylinderClick, &kitchen->OnStartSleepState})
      e->Add(nullptr, std::function<void()>([this, e] { raised.push_back(Name(e)); }));
  }
  // The reminders are stopped through static calls and do not belong to the objects of this
  // fixture, so a pending one could otherwise sound in the next test.
  ~KitchenTest() override {
    SoundPresets::StopLigtsOffReminder();
    AudioUtils::StopRemind();
  }

  Object* Station(const char* name, glm::vec3 at, glm::vec3 euler) {
    Object* o = Object::Create(name);
    o->GetTransform().SetPosition(at);
    o->GetTransform().SetEuler(euler);
    return o;
  }
  // Tells the delegates apart by address. Whatever matches none of the seven comparisons is
  // reported as "sleep", so a delegate added to the constructor's list needs its own branch here.
  std::string Name(const Kitchen::EventDelegate* e) const {
    if (e == &kitchen->OnOpenRefrigirator) return "open";
    if (e == &kitchen->OnEatCarrot) return "eat";
    if (e == &kitchen->OnMoveToTresh) return "bucket";
    if (e == &kitchen->OnCollectedCarrot) return "collected";
    if (e == &kitchen->OnCloseRefrigirator) return "close";
    if (e == &kitchen->OnAllToysCleared) return "toys";
    if (e == &kitchen->OnCylinderClick) return "hat";
    return "sleep";
  }
  // Counts how often a clip began, not whether it is playing now: the number stays at 1 after the
  // line has ended. A result of 0 therefore proves that the line has not started at any time since
  // the list was last cleared.
  int Count(const std::string& clip) const {
    return static_cast<int>(
        std::count_if(began.begin(), began.end(), [&](const Began& b) { return b.clip == clip; }));
  }
  // Eats one carrot through to its top lying on the floor.
  void EatOne() {
    kitchen->EatCarrot();
    kitchen->OnEndEatCarrot();
  }
  // Compares the Euler angles as plain numbers, so 359 and -1 degrees would count as different
  // although they turn the rig the same way. The small tolerances leave room for rounding at the
  // end of a move.
  bool RigAt(const Object* station) const {
    return glm::distance(rig->GetTransform().Position(), station->GetTransform().Position()) < 1e-4f &&
           glm::distance(rig->GetTransform().Euler(), station->GetTransform().Euler()) < 1e-3f;
  }

  Scene* scene = nullptr;
  Object* rig = nullptr;
  Object* toys_station = nullptr;
  Object* last_station = nullptr;
  Kitchen* kitchen = nullptr;
  // Names of the raised events in order, since construction or the last clear().
  std::vector<std::string> raised;
};

// A carrot tapped into the fridge is seen to hop into the hare's paws and rest there while he
// holds it up, before it flies on to its shelf; one carried to the fridge by the child goes
// straight in. Either way the kitchen has it stored at once.
TEST_F(KitchenTest, TappedCarrotIsSeenInTheHaresPawsOnItsWayToTheFridge) {
  // The hare and his paws share a root, and the paws are put at height 0.84, which is where the
  // tapped carrot must be seen.
  Object* root = Object::Create("HareRoot");
  Object* hare_object = Object::Create("Hare");
  hare_object->SetParent(root, false);
  Object* paws = Object::Create("Paws");
  paws->SetParent(root, false);
  paws->GetTransform().SetPosition({0, 0.84f, 0});
  hare_object->AddComponent<GameCharacter_Rabbit_Kitchen>()->Paws = Ref<Object>(paws);
  kitchen->OpenRefrigerator();
  const glm::vec3 slot(-2, 1, 0);
  for (Skill skill : {Skill::Easy, Skill::Advanced}) {
    SCOPED_TRACE(skill == Skill::Easy ? "taps" : "drags");
    GameSettingsCustom::SetSkill(skill);
    Object* carrot = Object::Create("Carrot");
    carrot->GetTransform().SetPosition({2, 0, 0});
    Object* body = Object::Create("Body");
    body->SetParent(carrot, false);
    // The body is a child that can be shown away from its carrot while SettleAfterJump runs. That
    // is why the checks read the body's position: the carrot itself is at the slot from the start.
    body->AddComponent<SettleAfterJump>();
    driver.Frames(2);
    const int left = kitchen->_AllCarrotCount;
    kitchen->CollectCarrot(carrot, false);
    // Moved in the same frame as the collecting, so the hop through the paws has to survive its
    // carrot being put elsewhere at once.
    carrot->GetTransform().SetPosition(slot);  // where the fridge puts it
    EXPECT_EQ(kitchen->_AllCarrotCount, left - 1);
    // After 40 frames the two skills differ: in Easy the body rests in the paws, in Advanced it is
    // already at the slot.
    driver.Frames(40);  // its hop, and a moment more
    const glm::vec3 seen = body->GetTransform().Position();
    if (skill == Skill::Easy)
      EXPECT_LT(glm::distance(seen, glm::vec3(0, 0.84f, 0)), 1e-4f) << "held up in his paws";
    else
      EXPECT_LT(glm::distance(seen, slot), 1e-4f) << "straight onto its shelf";
    // With 120 frames gone, both ways must have ended at the same slot.
    driver.Frames(80);  // he holds it and tosses it in
    EXPECT_LT(glm::distance(body->GetTransform().Position(), slot), 1e-4f);
  }
  // The checks above are all of the EXPECT kind, so this reset is reached even when one fails, and
  // the next test starts in Easy.
  GameSettingsCustom::SetSkill(Skill::Easy);
}

// The opening lines are "m-24" and then "m-25"; "m-27" is the leftovers hint. One carrot is eaten
// during the first and one after the second has ended, and just the later one may bring the hint.
TEST_F(KitchenTest, LeftoversHintComesOnceAfterTheOpeningLinesUnlessTheDoorLineCame) {
  driver.Frames(2);
  ASSERT_EQ(Count("m-24"), 1);
  // Eaten while the opening lines still play: no hint yet.
  EatOne();
  EXPECT_EQ(Count("m-27"), 0);
  // Waiting for the count alone would stop at the beginning of "m-25"; the second condition waits
  // until it is over.
  ASSERT_TRUE(RunUntil(
      [&] { return Count("m-25") == 1 && !AudioController::IsSoundPlaying("m-25", StreamGroup::VOICE); }));
  driver.Frames(2);
  // The first carrot's top goes away before the second carrot is eaten, and the second top follows
  // below. Two carrots eaten stay under the limit of three, so the hare is still hungry at the
  // end.
  kitchen->MoveToTresh();
  EatOne();
  EXPECT_EQ(Count("m-27"), 1) << "the first carrot eaten after the opening lines";
  kitchen->MoveToTresh();
  EXPECT_TRUE(kitchen->IsHungry);
}

// Asks for the door line three times, once during the opening lines and twice after them, and
// expects "m-26" a single time. The last request comes just two frames after the one before it,
// which is where a doubled line would show.
TEST_F(KitchenTest, DoorLineWaitsForTheOpeningLinesAndNeverDoubles) {
  driver.Frames(2);
  kitchen->CollectCarrot(nullptr, true);
  driver.Frames(2);
  EXPECT_EQ(Count("m-26"), 0) << "said over the opening lines";
  ASSERT_TRUE(RunUntil(
      [&] { return Count("m-25") == 1 && !AudioController::IsSoundPlaying("m-25", StreamGroup::VOICE); }));
  kitchen->CollectCarrot(nullptr, true);
  driver.Frames(2);
  kitchen->CollectCarrot(nullptr, true);
  driver.Frames(2);
  EXPECT_EQ(Count("m-26"), 1);
  // Once "m-26" was asked for, an eaten carrot brings no leftovers hint.
  EatOne();
  EXPECT_EQ(Count("m-27"), 0);
}

// Two carrots make the whole count: one is stored and one eaten, so the kitchen is done when the
// eaten one's top reaches the bucket.
TEST_F(KitchenTest, LastTopIntoTheBucketCollectsBeforeTheBucketHearsIt) {
  driver.Frames(2);
  kitchen->OpenRefrigerator();
  kitchen->CollectCarrot(nullptr, false);
  EatOne();
  // Drops "open" and the eating events, so the comparison below sees just what MoveToTresh raises.
  // The order matters: whoever listens to the bucket must already find the carrots collected.
  raised.clear();
  kitchen->MoveToTresh();
  EXPECT_EQ(raised, (std::vector<std::string>{"collected", "bucket"}));
  EXPECT_TRUE(kitchen->IsCollectedCarrots());
  driver.Frames(2);
  EXPECT_EQ(Count("m-28"), 1);
}

TEST_F(KitchenTest, ThreeCarrotsAtMost) {
  // Five carrots keep the supply from running out, so after the third one it is the hare's own
  // limit that ends his hunger.
  kitchen->_AllCarrotCount = 5;
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(kitchen->IsHungry) << i;
    EatOne();
  }
  EXPECT_FALSE(kitchen->IsHungry);
}

TEST_F(KitchenTest, LastToyDuringTheFirstMoveEndsItAndOnlyTheSecondMovePulls) {
  // With no carrots left the fridge may close straight after it was opened, which starts the first
  // camera move.
  kitchen->_AllCarrotCount = 0;
  driver.Frames(2);
  kitchen->OpenRefrigerator();
  kitchen->CloseRefrigerator();
  driver.Frames(10);
  // CloseRefrigerator was called ten frames ago, yet the fridge does not count as closed while the
  // first move is still going on.
  ASSERT_FALSE(kitchen->IsRefrigeratorClosed());
  kitchen->ClearToy();
  kitchen->ClearToy();
  EXPECT_TRUE(kitchen->IsRefrigeratorClosed()) << "the first move ends with the last toy";
  ASSERT_TRUE(RunUntil([&] { return RigAt(last_station); }, 40));
  // Two more seconds give a first move that was not really ended the time to drag the rig back
  // towards the toys.
  driver.Seconds(2);
  EXPECT_TRUE(RigAt(last_station)) << "nothing pulls it back to the toys";
  EXPECT_TRUE(kitchen->CylinderClick());
}

// The undisturbed course: the first move ends at the toys station, "m-21" begins, and the hat
// refuses until both toys are cleared.
TEST_F(KitchenTest, MovesEndWithTheirTwoLinesAndTheHatStopsThem) {
  kitchen->_AllCarrotCount = 0;
  kitchen->OpenRefrigerator();
  kitchen->CloseRefrigerator();
  ASSERT_TRUE(RunUntil([&] { return kitchen->IsRefrigeratorClosed(); }, 40));
  EXPECT_TRUE(RigAt(toys_station));
  ASSERT_TRUE(RunUntil([&] { return Count("m-21") == 1; }, 5));
  EXPECT_FALSE(kitchen->CylinderClick()) << "toys are left";
  kitchen->ClearToy();
  kitchen->ClearToy();
  ASSERT_TRUE(kitchen->CylinderClick());
  // Every line lasts one second, so six seconds are ample for a queued "m-30" to begin if the hat
  // had not stopped the lines.
  driver.Seconds(6);
  EXPECT_EQ(Count("m-30"), 0) << "the hat's tap stopped the lines";
  EXPECT_EQ(Count("m-31"), 1);
}

// The lamp is pressed twice, before the hat and after it, and just the second press may count. The
// hare then vanishes late, which must not start "m-5" or the flicker over an ending that is
// already running.
TEST_F(KitchenTest, LampBeforeTheHareHasVanishedKeepsTheEndingQuiet) {
  kitchen->_AllCarrotCount = 0;
  kitchen->_AllToysCount = 0;
  kitchen->LampClick();
  EXPECT_FALSE(kitchen->IsKeroseneLampOff()) << "before the hat, the lamp does nothing";
  ASSERT_TRUE(kitchen->CylinderClick());
  kitchen->LampClick();
  kitchen->HideInCylinder();  // the hare's clip reaches its vanishing only now
  // Taken after the late vanishing. The next test holds the flicker to 0.15 at most, so a rise of
  // more than 0.3 can only come from the darkening.
  float before = FadeCameraSprite::Instance()->GetA();
  driver.Seconds(4);
  EXPECT_EQ(Count("m-5"), 0);
  EXPECT_GT(FadeCameraSprite::Instance()->GetA(), before + 0.3f) << "darkening, not flickering";
}

// The counterpart of the test above: without a lamp press, the hare's vanishing does start "m-5",
// and the darkness stays at the low level of the flicker.
TEST_F(KitchenTest, HareInTheHatStartsTheLightsOffLineAndTheFlicker) {
  kitchen->_AllCarrotCount = 0;
  kitchen->_AllToysCount = 0;
  ASSERT_TRUE(kitchen->CylinderClick());
  kitchen->HideInCylinder();
  ASSERT_TRUE(RunUntil([&] { return Count("m-5") == 1; }, 4));
  EXPECT_LE(FadeCameraSprite::Instance()->GetA(), 0.15f);
}

// The fridge's door on its hinge and the cabinet that forwards its taps.
class FridgeTest : public KitchenTest {
 protected:
  FridgeTest() {
    Object* hinge = Object::Create("Hinge");
    door = Object::Create("Refrigerator_Door");
    door->SetParent(hinge, false);
    door->AddComponent<BoxCollider>();
    fridge = door->AddComponent<InteractiveObject_Refrigerator>();
    fridge->ControllEnabled = true;
    Object* body = Object::Create("Refrigerator");
    // The cabinet needs its pointer to the door's component before a tap, because it passes the
    // tap on to it.
    body->AddComponent<InteractiveObject_RefrigeratorBody>()->Refrigerator = fridge;
    cabinet = body->GetComponent<InteractiveObject_RefrigeratorBody>();
    driver.Frames(2);
  }
  // Taps the cabinet and not the door, so each test that uses it also goes through the forwarding.
  void Tap() {
    PointerEventData e;
    cabinet->OnPointerDown(e);
  }
  Object* door = nullptr;
  InteractiveObject_Refrigerator* fridge = nullptr;
  InteractiveObject_RefrigeratorBody* cabinet = nullptr;
};

// The first tap opens, the second is refused with two carrots left, the third closes, and the
// later ones must do nothing. Were a later tap to close again, "close" would be counted twice.
TEST_F(FridgeTest, ClosesOnceAndOnlyWhenEverythingIsAway) {
  Tap();
  EXPECT_TRUE(fridge->IsOpen());
  Tap();
  EXPECT_TRUE(fridge->IsOpen()) << "carrots are left";
  kitchen->CollectCarrot(nullptr, false);
  kitchen->CollectCarrot(nullptr, false);
  Tap();
  EXPECT_FALSE(fridge->IsOpen());
  // The camera is still on its way: a tap on the cabinet must not close it a second time.
  Tap();
  driver.Frames(30);
  Tap();
  EXPECT_EQ(std::count(raised.begin(), raised.end(), "close"), 1);
  // With its collider off, the closed door itself no longer takes taps.
  EXPECT_FALSE(door->GetComponent<BoxCollider>()->Enabled());
}

// A carrot with its drag component, in the drag skill.
class CarrotTest : public FridgeTest {
 protected:
  CarrotTest() {
    // The skill is set before the carrot's components are added, so they start in the drag skill.
    GameSettingsCustom::SetSkill(Skill::Advanced);
    carrot_object = Object::Create("Carrot");
    drag = carrot_object->AddComponent<DragableObjectComponent>();
    carrot = carrot_object->AddComponent<InteractiveObject_Dragable_Carrot>();
    // A bare object without a fridge component: the name is all it shares with the fridge, so the
    // carrot has to know its target by that name. The "Hare" hit further down works the same way.
    fridge_hit.object = Ref<Object>(Object::Create("Refrigerator"));
    driver.Frames(2);
  }
  // Puts the skill back to Easy for the tests that follow.
  ~CarrotTest() override { GameSettingsCustom::SetSkill(Skill::Easy); }
  Object* carrot_object = nullptr;
  DragableObjectComponent* drag = nullptr;
  InteractiveObject_Dragable_Carrot* carrot = nullptr;
  CastHit fridge_hit;
};

// Passing over the open fridge clears the fly-back, and letting go over nothing must set it again.
// Otherwise a carrot that had merely crossed the fridge would stay hanging where it was dropped.
TEST_F(CarrotTest, CrossingTheOpenFridgeAndLettingGoElsewhereFliesBack) {
  Tap();  // open
  PointerEventData e;
  drag->OnBeginDragEvent(e);
  drag->OnDragOverSucsessObjectEvent(fridge_hit);
  EXPECT_FALSE(drag->IsAnimMoveToStartPos) << "over the open fridge it would stay";
  // Carried on and let go over nothing.
  drag->OnEndDragEvent(e);
  EXPECT_TRUE(drag->IsAnimMoveToStartPos);
}

// Storing must both forbid dragging and disable the drag component. The count goes from 2 to 1, so
// the carrot is stored exactly once.
TEST_F(CarrotTest, StoredCarrotCannotBeTakenOutAgain) {
  Tap();  // open
  drag->OnEndDragOverSucsessObjectEvent(fridge_hit);
  EXPECT_TRUE(carrot->IsStored());
  EXPECT_FALSE(drag->IsCanDrag);
  EXPECT_FALSE(drag->Enabled());
  EXPECT_EQ(kitchen->_AllCarrotCount, 1);
}

// A top dropped into the bucket goes out with its carrot at once, as the kitchen counts it; the
// bucket then shows a top of its own standing in it, seen flying in from where the leftover was.
TEST_F(CarrotTest, TopDroppedInTheBucketIsSeenFlyingIntoIt) {
  Object* body = Object::Create("Body");
  body->SetParent(carrot_object, false);
  carrot_object->GetTransform().SetPosition({-1, 0.1f, 0});
  Object* bucket_object = Object::Create("Bucket");
  bucket_object->GetTransform().SetPosition({1, 0, 0});
  auto* bucket = bucket_object->AddComponent<InteractiveObject_Bucket>();
  Object* top = Object::Create("Top1");
  top->SetParent(bucket_object, false);
  // Local height 0.2 under a bucket at x = 1 gives the world position (1, 0.2, 0) that the last
  // check expects.
  top->GetTransform().SetLocalPosition({0, 0.2f, 0});
  top->AddComponent<SettleAfterJump>();
  // Starts hidden, so that it is the bucket that shows it.
  top->SetActive(false);
  bucket->Tops = {Ref<Object>(top)};
  drag->SuccsessDragAndDropItems = {Ref<Object>(bucket_object)};
  driver.Frames(1);
  CastHit hare;
  hare.object = Ref<Object>(Object::Create("Hare"));
  // The carrot is held over the hare first and then its falling clip ends; together these make it
  // eaten, and without that there would be no leftover to throw away.
  drag->OnDragOverSucsessObjectEvent(hare);
  carrot->OnEndFalingAnimationEvent();
  ASSERT_TRUE(carrot->IsEaten());
  // Read before the drop, since the drop deactivates the carrot and its body with it.
  const glm::vec3 lay = body->GetTransform().Position();

  CastHit into;
  into.object = Ref<Object>(bucket_object);
  drag->OnEndDragOverSucsessObjectEvent(into);
  EXPECT_FALSE(carrot_object->ActiveSelf());
  EXPECT_EQ(kitchen->_EatenCarrotCount, 0);
  EXPECT_TRUE(top->ActiveSelf());
  EXPECT_EQ(bucket->TopsShown(), 1u);
  driver.Frame();
  // The leftover lies about two units from the bucket, so being within 0.05 of it after one frame
  // shows that the flight starts there and not at the bucket.
  EXPECT_LT(glm::distance(top->GetTransform().Position(), lay), 0.05f) << "seen where the leftover was";
  driver.Frames(40);
  EXPECT_LT(glm::distance(top->GetTransform().Position(), glm::vec3(1, 0.2f, 0)), 1e-4f) << "standing in it";
}

// Two toys that both want to hint.
class ToyTest : public KitchenTest {
 protected:
  ToyTest() {
    GameSettingsCustom::SetSkill(Skill::Advanced);
    for (int i = 0; i < 2; ++i) {
      Object* o = Object::Create("Toy" + std::to_string(i));
      drags[i] = o->AddComponent<DragableObjectComponent>();
      // Keeps the animation from starting by itself, so it plays just when something asks for it.
      o->AddComponent<TweenAnimation>()->AutoPlay = false;
      toys[i] = o->AddComponent<InteractiveObject_Toy>();
      Object* marker = Object::Create("Place" + std::to_string(i));
      marker->SetActive(false);
      toys[i]->TargetTransform = Ref<Object>(marker);
    }
    // The toys wake in these frames, before the fridge is closed and the toys' part of the story
    // begins.
    driver.Frames(2);
    kitchen->_AllCarrotCount = 0;
    kitchen->OpenRefrigerator();
    kitchen->CloseRefrigerator();
  }
  ~ToyTest() override { GameSettingsCustom::SetSkill(Skill::Easy); }
  // The same index in both arrays means the same toy object.
  DragableObjectComponent* drags[2] = {};
  InteractiveObject_Toy* toys[2] = {};
};

// CanToyRemindHelper is a token that the toys share: while one hints it is false, and the other
// has to wait. A toy picked up during its hint must return it, or no toy could hint again.
TEST_F(ToyTest, ToyPickedUpWhileHintingGivesTheTokenBack) {
  // The first hint comes 12 s after waking; the toy holds the token for its 9 s.
  driver.Seconds(14);
  ASSERT_FALSE(kitchen->CanToyRemindHelper);
  const int holder = 0;  // the first to wake takes it
  PointerEventData e;
  drags[holder]->OnBeginDragEvent(e);
  EXPECT_TRUE(kitchen->CanToyRemindHelper) << "the token is back";
  drags[holder]->OnEndDragEvent(e);
  // The token being taken once more proves that the hints go on after the toy was let go.
  EXPECT_TRUE(RunUntil([&] { return !kitchen->CanToyRemindHelper; }, 15)) << "a toy hints again";
}

}  // namespace
}  // namespace engine
