/*
 * Runs the house's story by calling the methods that taps, drags and animation events would reach,
 * and checks the events raised, the lines spoken and the state left behind. HouseTest builds a
 * scene with a darkness sprite and a House, and the fixtures derived from it add the gramophone,
 * the pig, the bath items or the book, which react to that same house. Listen writes named events
 * into raised; began, from the sound fixture, holds the clips that started. PigClipsTest instead
 * loads the animation files found through LAMPLIGHT_SOURCE and examines the pig's state machine
 * without playing it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/sound/audio_controller.h"
#include "content/sound/sound_fixture.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/rig.h"
#include "engine/physics/box_collider.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/stepped_engine.h"
#include "framework/scenes/buffer_manager.h"
#include "game/audio/sound_presets.h"
#include "game/progress/game_settings_custom.h"
#include "game/scene/fade_camera_sprite.h"
#include "locations/girl_house/house/bathroom_props.h"
#include "locations/girl_house/house/bedtime_props.h"
#include "locations/girl_house/house/gramophone.h"
#include "locations/girl_house/house/pig_guest.h"
#include "locations/girl_house/house/pirta_house_story.h"

namespace engine {
namespace {

using House = SceneManager_PirtaHouse;

// The house in code on the real frame loop: the script, a darkness sprite, and short voice lines.
class HouseTest : public testing::SoundTest {
 protected:
  static constexpr double kLine = 1;  // seconds of every line here

  HouseTest() {
    for (const char* line : {"m-5", "m-10", "m-20", "m-22", "m-38", "m-38_1", "m-39", "m-40", "m-41", "m-43",
                             "m-50", "m-60", "m-62", "m-72", "m-77", "m-78", "m-88", "m-89", "m-90"})
      AddClip(line, kLine);
    AddClip("kovboy", 20);
    AddClip("SNEAKY", 20);
    // BufferManager is static, so a value left by an earlier test in this process could still be
    // there. It has to go before House is created, for a revisit behaves differently.
    BufferManager::RemoveVar(BufferManagerVars::IsLevelCompleted);
    scene = World::Get().CreateScene("SceneLocationPirtaHouse");
    World::Get().SetActiveScene(scene);
    Object* darkness = Object::Create("Darkness");
    darkness->AddComponent<SpriteRenderer>();
    darkness->AddComponent<FadeCameraSprite>()->SetA(0);
    house = Object::Create("Camera")->AddComponent<House>();
  }
  // The reminder is reached through a static call and not through this scene, so it is stopped
  // here before the next test starts.
  ~HouseTest() override { SoundPresets::StopLigtsOffReminder(); }

  int Count(const std::string& clip) const {
    return static_cast<int>(
        std::count_if(began.begin(), began.end(), [&](const Began& b) { return b.clip == clip; }));
  }
  // Records each raise of the event under the name.
  void Listen(House::EventDelegate& e, const char* name) {
    // The handler keeps the pointer and not the text, so the name must outlive the event; the
    // callers pass string literals.
    e.Add(nullptr, std::function<void()>([this, name] { raised.push_back(name); }));
  }
  int Raised(const std::string& name) const {
    return static_cast<int>(std::count(raised.begin(), raised.end(), name));
  }

  Scene* scene = nullptr;
  House* house = nullptr;
  std::vector<std::string> raised;
};

TEST_F(HouseTest, LampTappedSoonAfterTheGramophoneKeepsItsEndingWhole) {
  driver.Frames(2);
  house->TurnOffGramophone();
  // One second is less than the three after which the reminder would come, so the lamp gets in
  // before it.
  driver.Seconds(1);
  house->TurnOffLight();
  const std::string phrase = began.back().clip;
  ASSERT_TRUE(phrase == "m-22" || phrase == "m-62");
  driver.Seconds(2.5);
  EXPECT_TRUE(AudioController::IsSoundPlaying(phrase, StreamGroup::VOICE) || Count(phrase) == 1)
      << "the final phrase was not cut";
  // This makes 6.5 s since the gramophone went off, well past the 3 s at which m-5 comes when the
  // lamp is left alone.
  driver.Seconds(3);
  EXPECT_EQ(Count("m-5"), 0) << "no lights-off reminder over the ending";
  // The flicker is held to 0.35 or less in the next test, so a value above 0.8 must be the final
  // darkening.
  EXPECT_GT(FadeCameraSprite::Instance()->GetA(), 0.8f) << "darkening, not flickering";
}

TEST_F(HouseTest, GramophoneOffStartsTheReminderAndTheFlickerAfterThreeSeconds) {
  driver.Frames(2);
  house->TurnOffGramophone();
  driver.Seconds(2.8);
  EXPECT_EQ(Count("m-5"), 0);
  ASSERT_TRUE(RunUntil([&] { return Count("m-5") == 1; }, 3));
  EXPECT_LE(FadeCameraSprite::Instance()->GetA(), 0.35f);
}

TEST_F(HouseTest, TwoRightItemsEndTheItemsWhateverCameBetween) {
  Listen(house->OnEndDragBathItems, "end");
  Listen(house->OnRightDragBathItem, "right");
  Listen(house->OnWrongDragBathItem, "wrong");
  // Each case: the items given in order, 'w' wrong, 's' the shampoo, 'o' the other right one.
  for (const char* order : {"so", "os", "wswwo", "owws"}) {
    SCOPED_TRACE(order);
    // One house serves the four cases, so its counters and the recorded events are cleared for
    // each.
    house->currentBathItems = 0;
    house->currentShampoo = 0;
    house->isReadyBathItems = false;
    raised.clear();
    // For "wswwo" the calls are wrong, shampoo (1 right), wrong, wrong, other (2 right): five
    // calls, two raises of "right" and one "end". Wrong items neither count nor reset the count.
    for (const char* c = order; *c; ++c) {
      if (*c == 'w') {
        house->LeftDragBathItem();
      } else {
        house->CompleteDragBathItem(*c == 's');
      }
    }
    EXPECT_EQ(Raised("end"), 1);
    EXPECT_EQ(Raised("right"), 2);
    EXPECT_EQ(house->currentShampoo, 1);
    EXPECT_EQ(house->currentBathItems, 2);
    // Ending the items starts timed work, which the next test waits for; without this, one case's
    // tasks would still be pending in the next.
    house->StopAllTasks();
  }
}

TEST_F(HouseTest, SecondBubblesRiseBeforeTheItemsCountAsDoneAndTheCounterTurnsToTowels) {
  Listen(house->OnEndDragBathItems, "end");
  // Starts as true, so the check below also fails if OnStartBubbles never fires.
  bool ready_at_bubbles = true;
  house->OnStartBubbles.Add(nullptr,
                            std::function<void()>([&] { ready_at_bubbles = house->isReadyBathItems; }));
  Listen(house->OnEndBubbles, "bubbles end");
  Listen(house->OnEndTowel, "towels");
  Listen(house->OnDragTowel, "towel");
  house->CompleteDragBathItem(true);
  house->CompleteDragBathItem(false);
  driver.Seconds(3.1);
  EXPECT_FALSE(ready_at_bubbles);
  EXPECT_TRUE(house->isReadyBathItems);
  EXPECT_EQ(house->currentBathItems, 2);
  // After 10.2 s in all the bubbles are over and the counter drops from 2 to 0, because the towels
  // are counted in the same field.
  driver.Seconds(7.1);
  EXPECT_EQ(Raised("bubbles end"), 1);
  EXPECT_EQ(house->currentBathItems, 0);
  // A third right item after the items are done starts nothing more.
  house->CompleteDragBathItem(false);
  EXPECT_EQ(Raised("end"), 1);
  // Sets the shared counter back by hand, so the towels start from 0 whatever the extra item did
  // to it.
  house->currentBathItems = 0;
  for (int i = 0; i < 3; ++i) house->EndTowel();
  EXPECT_EQ(Raised("towel"), 3);
  EXPECT_EQ(Raised("towels"), 1) << "only the second towel ends the bath";
}

TEST_F(HouseTest, RevisitSleepsSaysItsLineAndNeverCompletes) {
  // Leaves the fixture's first-visit house behind: the revisit gets a new active scene, and the
  // flag is set before its House exists.
  scene = World::Get().CreateScene("SceneLocationPirtaHouse");
  World::Get().SetActiveScene(scene);
  BufferManager::SetVar(BufferManagerVars::IsLevelCompleted, true);
  Object* darkness = Object::Create("Darkness");
  darkness->AddComponent<SpriteRenderer>();
  darkness->AddComponent<FadeCameraSprite>()->SetA(0);
  // The chair's own state machine and clips, as shipped.
  const std::filesystem::path shipped = std::filesystem::path(std::getenv("LAMPLIGHT_SOURCE")) / "assets";
  const std::filesystem::path to = std::filesystem::path(resources.Path()) / "animation/girl_house";
  std::filesystem::create_directories(to);
  for (const char* file :
       {"chair.controller.yaml", "still.yaml", "chair_read.yaml", "chair_creak.yaml", "chair_sleep.yaml"})
    std::filesystem::copy_file(shipped / "animation/girl_house" / file, to / file);
  std::vector<SceneError> errors;
  Object* chair_root = Object::Create("ChairRoot");
  // The root starts hidden and the revisit must show it; the chair below it has to catch the sleep
  // event all the same.
  chair_root->SetActive(false);
  Object* chair = Object::Create("Chair");
  chair->SetParent(chair_root, false);
  Animator* rocking = chair->AddComponent<Animator>();
  rocking->SetController(ControllerLibrary::Get().Load("animation/girl_house/chair.controller.yaml", errors));
  chair->AddComponent<InteractiveObject_Chair>();
  Object* camera = Object::Create("Camera");
  // Inactive until Chair is set and "sleep" is listened for, because the revisit may raise
  // OnStartSleepState as soon as it starts.
  camera->SetActive(false);
  House* revisit = camera->AddComponent<House>();
  revisit->Chair = Ref<Object>(chair_root);
  Listen(revisit->OnStartSleepState, "sleep");
  camera->SetActive(true);
  driver.Frames(2);
  EXPECT_TRUE(chair_root->ActiveSelf());
  EXPECT_EQ(Raised("sleep"), 1);
  for (const SceneError& e : errors) ADD_FAILURE() << e.Text();
  EXPECT_EQ(rocking->CurrentState().name, "Sleep_Loop") << "the chair listens from its creation";
  driver.Seconds(1.8);
  EXPECT_EQ(Count("m-10"), 0);
  ASSERT_TRUE(RunUntil([&] { return Count("m-10") == 1; }, 1));
  // The flag would otherwise stay set for tests that run later in this process.
  BufferManager::RemoveVar(BufferManagerVars::IsLevelCompleted);
}

// The gramophone with its crank, its two records and its place for bedtime.
class GramophoneTest : public HouseTest {
 protected:
  GramophoneTest() {
    Object* o = Object::Create("Gramophone");
    auto make = [&](const char* name) {
      Object* part = Object::Create(name);
      part->SetParent(o, false);
      return part->AddComponent<Animator>();
    };
    gramophone = o->AddComponent<InteractiveObject_Gramophone>();
    gramophone->Ruchka = Ref<Animator>(make("Crank"));
    gramophone->PlastinkoRot = Ref<Animator>(make("RecordSpin"));
    notes = Object::Create("Notes");
    notes->SetActive(false);
    notes_float = notes->AddComponent<Animator>();
    // A scale other than 1 lets the tests see that the notes grow in proportion to their own size:
    // with 2, the fourth winding gives 3.5 and not 1.75.
    notes->GetTransform().SetLocalScale({2, 2, 2});
    gramophone->Notes = Ref<Object>(notes);
    house->OnClickOnGramopone.Add(nullptr, std::function<void(int)>([this](int n) { clicks.push_back(n); }));
    Listen(house->OnEndGramophone, "open");
    driver.Frames(2);
    house->PirtaStartGramophone();
  }
  void Tap() {
    PointerEventData e;
    gramophone->OnPointerDown(e);
  }
  InteractiveObject_Gramophone* gramophone = nullptr;
  Object* notes = nullptr;
  Animator* notes_float = nullptr;
  std::vector<int> clicks;
};

TEST_F(GramophoneTest, FourTapsWindTheRecordToItsPitchAndOpenTheBathroom) {
  Tap();
  EXPECT_EQ(gramophone->ClickCount(), 0) << "not before the record is on";
  ASSERT_TRUE(RunUntil([&] { return gramophone->Clickable(); }, 2.5));
  Tap();
  Tap();  // while it waits: nothing
  EXPECT_EQ(gramophone->ClickCount(), 1);
  EXPECT_FALSE(notes->ActiveSelf()) << "no notes before the tune";
  driver.Seconds(2.1);
  // The first winding has reached the listeners by 2.1 s, while the later ones are raised during
  // the tap itself. Stopping here on failure also keeps clicks.back() below from reading an empty
  // list.
  ASSERT_EQ(clicks, std::vector<int>{1});
  EXPECT_FLOAT_EQ(gramophone->Music().Pitch(), 0.25f);
  EXPECT_TRUE(notes->ActiveSelf()) << "notes float from the horn while the record plays";
  // Pitch goes 0.5, 0.75, 1 for windings 2 to 4. The notes' speed follows 0.75 + 0.25 n, so 1.25,
  // 1.5 and 1.75, and the formula gives 1 for the first winding.
  for (int n = 2; n <= 4; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(RunUntil([&] { return gramophone->Clickable(); }, 9));
    Tap();
    EXPECT_EQ(clicks.back(), n) << "the pig hears it at once";
    driver.Frames(1);
    EXPECT_FALSE(notes->ActiveSelf()) << "the tune waits for the crank";
    driver.Seconds(1.1);
    EXPECT_FLOAT_EQ(gramophone->Music().Pitch(), 0.25f * static_cast<float>(n));
    EXPECT_TRUE(notes->ActiveSelf());
    EXPECT_FLOAT_EQ(notes_float->Speed(), 0.75f + 0.25f * static_cast<float>(n)) << "the notes rise quicker";
    EXPECT_FLOAT_EQ(notes->GetTransform().LocalScale().x, 2 * (0.75f + 0.25f * static_cast<float>(n)))
        << "and bigger";
  }
  driver.Seconds(1);
  EXPECT_EQ(Raised("open"), 1);
  driver.Seconds(20);
  EXPECT_FALSE(gramophone->Clickable()) << "no fifth tap";
  EXPECT_FALSE(notes->ActiveSelf()) << "the tune has faded out";
}

TEST_F(GramophoneTest, BedtimeNeedleWakesThePigUntilTheGramophoneIsOff) {
  Listen(house->OnAwake, "awake");
  // Drops the timed work that the constructor's PirtaStartGramophone began, so the story can jump
  // to bedtime.
  house->StopAllTasks();
  house->OnClickedAllBook();
  // Times since the book was finished: the first waking by 8.1 s, m-40 by 10.2 s, the second
  // waking by 18.4 s and m-41 within 3 s after that.
  driver.Seconds(8.1);
  EXPECT_EQ(Raised("awake"), 1);
  EXPECT_TRUE(gramophone->ReadyToTurnOff());
  driver.Seconds(2.1);
  EXPECT_EQ(Count("m-40"), 1);
  driver.Seconds(8.2);
  EXPECT_EQ(Raised("awake"), 2);
  ASSERT_TRUE(RunUntil([&] { return Count("m-41") == 1; }, 3));
  EXPECT_EQ(Count("m-40"), 1) << "said once";
  Tap();
  // Longer than the gap between the two wakings, which both fell within 18.4 s, so a needle still
  // going would have woken her again.
  driver.Seconds(20);
  EXPECT_EQ(Raised("awake"), 2) << "switching off stops the needle";
}

// The pig on its carrier, with the real story's events.
class PigTest : public HouseTest {
 protected:
  PigTest() {
    Object* carrier = Object::Create("PigRoot");
    Object* o = Object::Create("Tovelina");
    o->SetParent(carrier, false);
    pig = o->AddComponent<GameCharacter_Tovelina>();
    driver.Frames(2);
  }
  // Walks back from the newest start and skips clips of other groups, such as music and effects.
  // Empty when no voice has begun.
  std::string LastVoice() const {
    for (auto it = began.rbegin(); it != began.rend(); ++it)
      if (it->group == "VOICE") return it->clip;
    return "";
  }
  GameCharacter_Tovelina* pig = nullptr;
};

TEST_F(PigTest, KnockingLinesFollowTheWinding) {
  struct Case {
    int click;  // the winding the pig last heard, or -1 for none
    const char* line;
  };
  // The rows build on one another, since the same pig goes through all of them: the first knock
  // gives m-78, a second without winding gives m-43, and windings 1, 2, 3 give m-77, m-43, m-77.
  const Case cases[] = {{-1, "m-78"}, {-1, "m-43"}, {1, "m-77"}, {2, "m-43"}, {3, "m-77"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    if (c.click >= 0) house->ClickOnGramopone(c.click);
    pig->OnStartKnokingAnimEvent();
    driver.Seconds(2.2);  // the line comes after its pause
    EXPECT_EQ(LastVoice(), c.line);
    driver.Seconds(1);
  }
}

TEST_F(PigTest, AWindingTapStopsTheKnockingLineAtOnce) {
  pig->OnStartKnokingAnimEvent();
  driver.Seconds(2.3);
  // Makes sure the line is sounding first; otherwise the silence checked below would prove
  // nothing.
  ASSERT_TRUE(AudioController::IsSoundPlaying("m-78", StreamGroup::VOICE));
  house->ClickOnGramopone(1);
  driver.Frames(2);
  EXPECT_FALSE(AudioController::IsSoundPlaying("m-78", StreamGroup::VOICE));
}

TEST_F(PigTest, PointingLineFollowsTheShampoo) {
  struct Step {
    bool shampoo_given;
    bool items_done;
    const char* line;
  };
  for (const Step& s : {Step{false, false, "m-38"}, Step{true, false, "m-38_1"}, Step{true, true, "m-39"}}) {
    SCOPED_TRACE(s.line);
    // The pig picks the line from these two fields when the pointing clip ends, so they are set
    // directly without dragging items.
    house->currentShampoo = s.shampoo_given ? 1 : 0;
    house->isReadyBathItems = s.items_done;
    pig->OnEndBathPointAnimEvent();
    driver.Frames(2);
    EXPECT_EQ(LastVoice(), s.line);
    driver.Seconds(1.2);
  }
}

TEST_F(PigTest, OnlyTheFirstRightItemsNodLeadsToBubbles) {
  Listen(house->OnStartBubbles, "bubbles");
  house->CompleteDragBathItem(true);  // the pig agrees
  pig->OnEndAgreeAnimEvent();
  EXPECT_EQ(Raised("bubbles"), 1);
  pig->OnEndAgreeAnimEvent();
  EXPECT_EQ(Raised("bubbles"), 1) << "one nod, one bubbling";
  // No time passes afterwards, so the bubbles that the house starts itself within the next seconds
  // stay out of the count.
  house->CompleteDragBathItem(false);  // the items end in the same call
  EXPECT_FALSE(pig->Agreeing());
  pig->OnEndAgreeAnimEvent();
  EXPECT_EQ(Raised("bubbles"), 1) << "the house's own bubbles come instead";
}

TEST_F(PigTest, SheScrubsWithTheSpongeAloneAndPutsItDownAfterHerNod) {
  Object* sponge = Object::Create("Sponge");
  sponge->SetActive(false);
  pig->Sponge = Ref<Object>(sponge);
  house->CompleteDragBathItem(false);  // the sponge first
  EXPECT_TRUE(sponge->ActiveSelf());
  pig->OnEndAgreeAnimEvent();
  EXPECT_FALSE(sponge->ActiveSelf());
  house->CompleteDragBathItem(true);  // then the shampoo
  EXPECT_FALSE(sponge->ActiveSelf()) << "the shampoo foams her head instead";
  house->isReadyBathItems = true;
  house->EndTowel();
  EXPECT_FALSE(sponge->ActiveSelf()) << "nor for a towel";
}

TEST_F(PigTest, WhatSheHoldsGoesAtHerNodsEndAndWhatSheWearsWhenSheComesOut) {
  Object* bottle = Object::Create("Bottle");
  Object* towel = Object::Create("Towel");
  pig->InPaws = {Ref<Object>(bottle)};
  pig->Wearing = {Ref<Object>(towel)};
  pig->OnEndAgreeAnimEvent();
  EXPECT_FALSE(bottle->ActiveSelf());
  EXPECT_TRUE(towel->ActiveSelf()) << "she keeps the towel on in the bath";
  house->isReadyBathItems = true;
  house->EndTowel();
  house->EndTowel();  // the second towel: out of the bath
  // 0.2 s short of the moment she rises; the 0.3 s that follow carry the clock 0.1 s past it.
  driver.Seconds(GameCharacter_Tovelina::kNodToHide + GameCharacter_Tovelina::kTurbanDelay - 0.2f);
  EXPECT_TRUE(towel->ActiveSelf()) << "until she rises in her turban";
  driver.Seconds(0.3);
  EXPECT_FALSE(towel->ActiveSelf());
}

TEST_F(PigTest, SheBathesOutOfHerGownAndPutsItBackOnAsSheRisesInHerTurban) {
  auto* skin = pig->GetObject().AddComponent<SkinnedMeshRenderer>();
  skin->Mesh = "models/cast/pig.lmesh";
  pig->BathMesh = "models/girl_house/pig_bath.lmesh";
  // Raises the event directly. The pig has to remember the mesh she wore, because the last check
  // expects that same path back.
  house->OnStartBathroom();
  EXPECT_EQ(skin->Mesh, pig->BathMesh);
  house->isReadyBathItems = true;
  house->EndTowel();
  house->EndTowel();
  driver.Seconds(GameCharacter_Tovelina::kNodToHide + GameCharacter_Tovelina::kTurbanDelay - 0.2f);
  EXPECT_EQ(skin->Mesh, pig->BathMesh) << "still in the water";
  driver.Seconds(0.3);
  EXPECT_EQ(skin->Mesh, "models/cast/pig.lmesh");
}

TEST_F(PigTest, OwnPoseStaysAtTheCarriersOrigin) {
  // A pose of her own is undone within a frame, so she has to be moved through the carrier. The
  // expected rotation is the identity, as glm takes w first.
  pig->GetTransform().SetLocalPosition({0.3f, 0, 0});
  pig->GetTransform().SetLocalEuler({0, 40, 0});
  driver.Frames(1);
  EXPECT_EQ(pig->GetTransform().LocalPosition(), glm::vec3(0));
  EXPECT_EQ(pig->GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0));
}

// Bath items by tap.
class BathItemTest : public HouseTest {
 protected:
  BathItemTest() {
    GameSettingsCustom::SetSkill(Skill::Easy);
    // Item 0 is the shampoo and right, item 1 the other right one, item 2 wrong.
    for (int i = 0; i < 3; ++i) {
      Object* o = Object::Create("Item" + std::to_string(i));
      items[i] = o->AddComponent<InteractiveObject_BathItem>();
      items[i]->isRightItem = i < 2;
      items[i]->isShampoo = i == 0;
    }
    Listen(house->OnWrongDragBathItem, "wrong");
    driver.Frames(2);
  }
  // The tap goes through the ClickableComponent on the item, which the fixture does not add, so
  // the item must have got it for itself.
  void Tap(int i) {
    PointerEventData e;
    items[i]->GetComponent<ClickableComponent>()->OnPointerDownEvent(e);
  }
  InteractiveObject_BathItem* items[3] = {};
};

TEST_F(BathItemTest, LockedItemsIgnoreTapsAndAWrongOneCanBeTriedAgain) {
  house->StartDragBathItems();
  Tap(0);
  EXPECT_EQ(house->currentBathItems, 0) << "locked for 3 s";
  driver.Seconds(3.1);
  Tap(2);
  EXPECT_EQ(Raised("wrong"), 1);
  EXPECT_FALSE(items[0]->CanClick()) << "the pig's refusal locks every item again";
  driver.Seconds(3.1);
  Tap(2);
  EXPECT_EQ(Raised("wrong"), 2);
  driver.Seconds(3.1);
  Tap(0);
  EXPECT_EQ(house->currentBathItems, 1);
  EXPECT_FALSE(items[0]->GetObject().ActiveSelf()) << "given to the pig";
  EXPECT_FALSE(items[1]->CanClick()) << "paused while the pig nods";
}

TEST_F(BathItemTest, AfterTwoRightItemsEveryItemIsInert) {
  house->OnEndDragBathItems.Add(nullptr, std::function<void()>([] {}));
  house->StartDragBathItems();
  driver.Seconds(3.1);
  Tap(0);
  house->StartDragBathItems();
  driver.Seconds(3.1);
  Tap(1);
  EXPECT_EQ(house->currentBathItems, 2);
  house->StartDragBathItems();
  driver.Seconds(3.1);
  Tap(2);
  EXPECT_EQ(Raised("wrong"), 0);
  house->StopAllTasks();
}

TEST_F(BathItemTest, ARightItemIsSeenToFlyFromWhereItStoodToThePig) {
  Object* held = Object::Create("Bottle");
  held->SetActive(false);
  held->GetTransform().SetPosition({0, 2, 0});
  Object* body = Object::Create("Body");
  body->SetParent(held, false);
  auto* flight = body->AddComponent<SettleAfterJump>();
  items[0]->UseAt = Ref<SettleAfterJump>(flight);
  items[0]->GetTransform().SetPosition({3, 0.5f, 0});
  // The wrong item gets the same flight, so its tap shows that being right, and not having UseAt,
  // is what starts it.
  items[2]->UseAt = Ref<SettleAfterJump>(flight);
  house->StartDragBathItems();
  driver.Seconds(3.1);
  Tap(2);
  EXPECT_FALSE(held->ActiveSelf()) << "a wrong item stays where it is";
  driver.Seconds(3.1);
  Tap(0);
  ASSERT_TRUE(held->ActiveSelf()) << "what she holds shows with it";
  driver.Frames(1);
  EXPECT_TRUE(flight->Flying());
  // Shelf and landing place are about 3.35 apart, the root of 9 + 2.25. One frame into the flight,
  // more than 1.5 of that must remain.
  EXPECT_GT(glm::distance(body->GetTransform().Position(), glm::vec3(0, 2, 0)), 1.5f)
      << "it sets off from the shelf";
  driver.Seconds(flight->Duration + 0.2f);
  EXPECT_FALSE(flight->Flying());
  EXPECT_LT(glm::distance(body->GetTransform().Position(), glm::vec3(0, 2, 0)), 0.01f) << "and lands at her";
}

// The book on its own, with its animator.
class BookTest : public HouseTest {
 protected:
  BookTest() {
    Object* o = Object::Create("Book");
    o->AddComponent<BoxCollider>();
    o->AddComponent<Animator>();
    book = o->AddComponent<InteractiveObject_Book>();
    Listen(house->OnTakeBook, "take");
    Listen(house->OnClickOnBook, "page");
    driver.Frames(2);
  }
  void Tap() {
    PointerEventData e;
    book->OnPointerDown(e);
  }
  InteractiveObject_Book* book = nullptr;
};

TEST_F(BookTest, TakenAtOnceThenPagedOnlyAfterEachClip) {
  Tap();
  EXPECT_EQ(Raised("take"), 1);
  Tap();
  EXPECT_EQ(Raised("page"), 0) << "the take clip has not ended";
  // The clip's end event opens the book for the next tap, both after the taking and after a turn;
  // a tap before it is lost.
  book->OnEndTakeAnimEvent();
  Tap();
  book->OnEndTurnAnimEvent();
  Tap();
  EXPECT_EQ(Raised("page"), 2);
  // With the second page turned the book is done: its collider goes off, and m-60 follows between
  // 2.9 and 3.2 s later.
  book->OnEndTurnAnimEvent();
  EXPECT_FALSE(book->GetComponent<BoxCollider>()->Enabled()) << "asleep: no more touches";
  driver.Seconds(2.9);
  EXPECT_EQ(Count("m-60"), 0);
  ASSERT_TRUE(RunUntil([&] { return Count("m-60") == 1; }, 0.3));
}

TEST_F(BookTest, IdleReminderPulsesOnlyWithItsSecondLineAfterTheFirstRound) {
  // Checked at 10.1, 18.1 and 34.1 s: one round says m-72 and then m-50, and the second round must
  // have begun both by the last check.
  driver.Seconds(10.1);
  EXPECT_EQ(Count("m-72"), 1);
  driver.Seconds(8);
  EXPECT_EQ(Count("m-50"), 1);
  driver.Seconds(16);
  EXPECT_EQ(Count("m-72"), 2);
  EXPECT_EQ(Count("m-50"), 2);
}

// The pig's state machine as the scene ships it: the story can never be left waiting on it.
class PigClipsTest : public ::testing::Test {
 protected:
  // ASSERT macros return from the function they stand in and need it to be void, so the loading is
  // in SetUp and not in a constructor.
  void SetUp() override {
    const char* source = std::getenv("LAMPLIGHT_SOURCE");
    ASSERT_NE(source, nullptr);
    const std::filesystem::path root = std::filesystem::path(source) / "assets";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "animation")) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      engine_.AddResource(std::filesystem::relative(entry.path(), root).string(), text.str());
    }
    std::ifstream in(root / Rig::kResource, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    engine_.AddResource(std::string(Rig::kResource), text.str());
    std::vector<SceneError> errors;
    pig = ControllerLibrary::Get().Load("animation/girl_house/pig.controller.yaml", errors);
    for (const SceneError& e : errors) ADD_FAILURE() << e.Text();
    ASSERT_TRUE(pig);
  }
  // Takes the state's first clip. The state must exist in the controller, since the index from
  // FindState is used as it is.
  const AnimationClip& Clip(const char* state) const {
    return *pig->states[size_t(pig->FindState(state))].clips.at(0).clip;
  }
  bool HasEvent(const char* state, const std::string& method) const {
    const auto& events = Clip(state).events;
    return std::any_of(events.begin(), events.end(),
                       [&](const AnimationEvent& e) { return e.method == method; });
  }
  // The state reached from `from` by the trigger, or by its end when trigger is null; -1 for none.
  int Next(const char* from, const char* trigger) const {
    const int state = pig->FindState(from);
    for (const auto& t : pig->transitions) {
      // The -1 in from stands for any state. The list is read in order and the first match wins.
      if (t.from != state && t.from != -1) continue;
      // trigger is an index into parameters and negative for none, so the sign is tested before it
      // is used.
      const bool by_trigger = trigger && t.trigger >= 0 && pig->parameters[size_t(t.trigger)].name == trigger;
      if (by_trigger || (!trigger && t.exit_time && t.trigger < 0)) return t.to;
    }
    return -1;
  }

  testing::SteppedEngine engine_;
  std::shared_ptr<const AnimatorController> pig;
};

TEST_F(PigClipsTest, TheStoryNeverWaitsOnThePigsClips) {
  EXPECT_TRUE(HasEvent("Idle4", "OnStartIdleAnimEvent"));
  EXPECT_FALSE(HasEvent("Idle1", "OnStartIdleAnimEvent"));
  EXPECT_FALSE(Clip("Idle4").loop) << "a story event in a one-shot clip";
  for (const char* from : {"Idle4", "Idle4Loop", "Knock"})
    EXPECT_EQ(Next(from, "Dancing"), pig->FindState("Dance")) << from;
  EXPECT_EQ(Next("Bath_Close", nullptr), pig->FindState("Bath_Appear"));
  // Minus one here means no way out by the clip's end: she stays hidden until a trigger comes.
  EXPECT_EQ(Next("Bath_Hide", nullptr), -1);
  EXPECT_EQ(Next("Hide", nullptr), -1);
  // The nod's end event comes before it hands back to the bath idle, and nothing cuts it short.
  const AnimationClip& nod = Clip("Agree");
  ASSERT_TRUE(HasEvent("Agree", "OnEndAgreeAnimEvent"));
  // The assertion above guarantees an event, so back() has one to read.
  EXPECT_LT(nod.events.back().time, nod.length);
  for (const auto& t : pig->transitions) {
    if (t.from == pig->FindState("Agree")) {
      EXPECT_TRUE(t.exit_time && t.trigger < 0);
    }
  }
  // Each winding's own little dance, wherever she is, hands back to her crank with no story
  // event of its own, so that the story's idles and knocks come as they would without it.
  const char* cheers[][2] = {
      {"Cheer1", "Idle1"}, {"Cheer2", "Idle2"}, {"Cheer3", "Idle3"}, {"Cheer4", "Idle4Loop"}};
  for (const auto& [cheer, idle] : cheers) {
    for (const char* from : {"Knock", "Idle1", "Idle4Loop"})
      EXPECT_EQ(Next(from, cheer), pig->FindState(cheer));
    EXPECT_EQ(Next(cheer, nullptr), pig->FindState(idle)) << cheer;
    EXPECT_TRUE(Clip(cheer).events.empty()) << cheer;
    EXPECT_LT(Clip(cheer).length, GameCharacter_Tovelina::kNextIdleDelay) << "over before the next idle";
  }
  // A towel's nod ends as the bath things' nod does.
  EXPECT_TRUE(HasEvent("TowelAgree", "OnEndAgreeAnimEvent"));
  // Every state the story plays again goes back to an idle by itself.
  for (const char* played_again : {"Agree", "TowelAgree", "Disagree", "TurnPage", "AwakeNap"})
    EXPECT_GE(Next(played_again, nullptr), 0) << played_again;
}

}  // namespace
}  // namespace engine
