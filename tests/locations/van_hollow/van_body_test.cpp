/*
 * Runs the van-body story script, its wolf and its props on a simulated frame loop and checks the
 * order and timing of voice lines, raised events and flags. The fixture builds the scene in its
 * constructor and records six script events by name, while voice lines are counted from the clip
 * starts. Tests add the props they need, run a few frames, then call input handlers or animation
 * events directly and advance time. Skill and the completed flag live outside the scene, so
 * derived fixtures pass them to the constructor, which stores them before the script exists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "content/sound/sound_fixture.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/settle_after_jump.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "framework/scenes/buffer_manager.h"
#include "game/audio/audio_utils.h"
#include "game/audio/sound_presets.h"
#include "game/input/clickable_component.h"
#include "game/input/dragable_component.h"
#include "game/input/dragable_object_component.h"
#include "game/progress/game_settings_custom.h"
#include "game/scene/fade_camera_sprite.h"
#include "locations/van_hollow/van_body/med_kit_and_sausages.h"
#include "locations/van_hollow/van_body/oil_can_and_blanket.h"
#include "locations/van_hollow/van_body/van_body_story.h"
#include "locations/van_hollow/van_body/van_body_wolf.h"

namespace engine {
namespace {

using Body = SceneManager_UAZ_Body;
using Wolf = GameCharacter_Wolf_UAZ_Body;

// The back of the van in code: the script, a darkness sprite and the wolf with a state machine
// of no states, on the real frame loop; props are added by each test.
class VanBodyTest : public testing::SoundTest {
 protected:
  static constexpr double kLine = 1;  // seconds of every line here

  // A derived fixture has to choose skill and revisit through these arguments: by the time its own
  // constructor body runs, the script has already been created with the values stored here.
  explicit VanBodyTest(Skill skill = Skill::Easy, bool revisit = false) {
    for (const char* line : {"m-1", "m-2", "m-3", "m-5", "m-10", "m-22", "m-62"}) AddClip(line, kLine);
    GameSettingsCustom::SetSkill(skill);
    BufferManager::SetVar(BufferManagerVars::IsLevelCompleted, revisit);
    scene = World::Get().CreateScene("SceneLocationUAZBody");
    World::Get().SetActiveScene(scene);
    Object* darkness = Object::Create("Darkness");
    darkness->AddComponent<SpriteRenderer>();
    darkness->AddComponent<FadeCameraSprite>()->SetA(0);
    body = Object::Create("VanBody")->AddComponent<Body>();
    // The handlers are attached after the script is created, yet early enough for the revisit test
    // to catch the sleep event within two frames. Each lambda copies the pointer e, so the event
    // is still identified after the loop ends.
    for (auto* e : {&body->OnOpenMedKit, &body->OnWolfEatSousege, &body->OnWolfEatSouseges,
                    &body->OnWheelRepaired, &body->OnWolfHidePlaid, &body->OnStartSleepState})
      e->Add(nullptr, std::function<void()>([this, e] { raised.push_back(Name(e)); }));
    Object* root = Object::Create("WolfRoot");
    Object* wolf_object = Object::Create("Wolf");
    wolf_object->SetParent(root, false);
    wolf = wolf_object->AddComponent<Wolf>();
    wolf->MAnimator = wolf_object->AddComponent<Animator>();
  }
  // Reminders and the buffer variable are reached through static calls and do not belong to the
  // scene, so without this they could carry over into the next test.
  ~VanBodyTest() override {
    SoundPresets::StopLigtsOffReminder();
    AudioUtils::StopRemind();
    BufferManager::RemoveVar(BufferManagerVars::IsLevelCompleted);
  }

  // Identifies an event by its address inside body. What matches none of the five comparisons
  // becomes "sleep", which fits the constructor's list, where OnStartSleepState is the one left
  // over; an event added there needs its own line here.
  std::string Name(const Body::SceneLogicHandler* e) const {
    if (e == &body->OnOpenMedKit) return "kit";
    if (e == &body->OnWolfEatSousege) return "sausage";
    if (e == &body->OnWolfEatSouseges) return "all";
    if (e == &body->OnWheelRepaired) return "wheel";
    if (e == &body->OnWolfHidePlaid) return "plaid";
    return "sleep";
  }
  // Counts starts, so a line that is still playing counts already.
  int Count(const std::string& clip) const {
    return static_cast<int>(
        std::count_if(began.begin(), began.end(), [&](const Began& b) { return b.clip == clip; }));
  }
  int Raised(const std::string& name) const {
    return static_cast<int>(std::count(raised.begin(), raised.end(), name));
  }

  // A prop of type T on an object with a collider, a tap and a drag component; set_up fills its
  // scene data before it is created.
  template <class T>
  T* Prop(const char* name, std::function<void(T&)> set_up = {}) {
    Object* o = Object::Create(name);
    // The object stays inactive until its components and data are in place, so activation finds a
    // complete prop.
    o->SetActive(false);
    o->AddComponent<BoxCollider>();
    o->AddComponent<MeshRenderer>();
    o->AddComponent<ClickableComponent>();
    // The kit only hears a drag begin; the other props are carried by theirs.
    if constexpr (std::is_same_v<T, InteractiveObject_MedKit>) {
      o->AddComponent<DragableComponent>();
    } else {
      o->AddComponent<DragableObjectComponent>();
    }
    T* prop = o->AddComponent<T>();
    if (set_up) set_up(*prop);
    o->SetActive(true);
    return prop;
  }
  // Calls the handler directly, with no ray or collider test. A tap therefore reaches even a prop
  // whose collider is disabled, and a refusal comes from the components' own state. The prop must
  // have a ClickableComponent, because the lookup is used unchecked.
  static void Tap(Component* prop) {
    PointerEventData e;
    prop->GetComponent<ClickableComponent>()->OnPointerDown(e);
  }
  // Prop adds one of the two drag components; the lookup for the other yields null and is skipped,
  // so one helper serves both kinds.
  static void BeginDrag(Component* prop) {
    PointerEventData e;
    if (auto* relay = prop->GetComponent<DragableComponent>()) relay->OnBeginDrag(e);
    if (auto* drag = prop->GetComponent<DragableObjectComponent>()) drag->OnBeginDrag(e);
  }
  // Feeds the wolf through his own method, with no sausage props and no waiting between bites.
  // With a count of four it raises "sausage" four times, then "all".
  void EatAll() {
    for (int i = 0; i < body->sousegesCount; ++i) wolf->EatSouseges();
  }

  Scene* scene = nullptr;
  Body* body = nullptr;
  Wolf* wolf = nullptr;
  std::vector<std::string> raised;
};

TEST_F(VanBodyTest, RemindersHandOverFromTheSausagesToTheWheel) {
  // Silence for 9.8 s and a start by 10.3 s box in the first delay from both sides while leaving
  // room for frame rounding.
  driver.Seconds(9.8);
  EXPECT_EQ(Count("m-1"), 0);
  ASSERT_TRUE(RunUntil([&] { return Count("m-1") == 1; }, 0.5));
  ASSERT_TRUE(RunUntil([&] { return Count("m-1") == 2; }, 17));
  raised.clear();
  EatAll();
  EXPECT_EQ(raised, (std::vector<std::string>{"sausage", "sausage", "sausage", "sausage", "all"}));
  EXPECT_TRUE(body->IsWolfEatSouseges);
  // The line m-2 must stay silent for 19.5 s and begin by 20.5 s. That silence is longer than the
  // 17 s allowed for a repeat of m-1, so an unchanged m-1 count shows the old reminder has
  // stopped.
  driver.Seconds(19.5);
  EXPECT_EQ(Count("m-2"), 0);
  EXPECT_EQ(Count("m-1"), 2) << "the last sausage stopped the feeding reminder";
  ASSERT_TRUE(RunUntil([&] { return Count("m-2") == 1; }, 1));
  body->WheelRepaired();
  ASSERT_TRUE(RunUntil([&] { return Count("m-3") == 1; }, 16));
}

TEST_F(VanBodyTest, PlaidStartsTheLightsOffLineAndTheFlickerUntilTheLamp) {
  body->WolfHidePlaid();
  ASSERT_TRUE(RunUntil([&] { return Count("m-5") == 1; }, 6));
  EXPECT_LE(FadeCameraSprite::Instance()->GetA(), 0.15f);
  body->KeroseneLampOff();
  EXPECT_EQ(Body::Instance(), nullptr) << "the lamp ends the story";
  driver.Seconds(12);
  EXPECT_EQ(Count("m-5"), 1);
}

// Once the lamp has cleared Instance, the props that still hear the child take no more input
// and call nothing on the gone script.
TEST_F(VanBodyTest, AfterTheLampThePropsIgnoreInput) {
  auto* sausage = Prop<InteractiveObject_Sausages>("Sausage");
  sausage->Wolf = wolf;
  auto* kit = Prop<InteractiveObject_MedKit>("MedKit");
  kit->Wolf = wolf;
  kit->Sausages = sausage;
  auto* plaid = Prop<InteractiveObject_Plaide>("Plaid");
  plaid->Wolf = wolf;
  auto* lamp = Prop<InteractiveObject_UAZBodyLamp>("Lamp");
  driver.Frames(3);
  body->IsReadyToWolfHidePlaid = true;
  Tap(plaid);
  // These checks are fatal because the rest proves something only if the plaid was placed and the
  // lamp really cleared Instance.
  ASSERT_TRUE(body->IsWolfHidePlaid);
  Tap(lamp);
  ASSERT_EQ(Body::Instance(), nullptr);
  raised.clear();
  // The two seconds run inside the guarded block so that work left for later frames is covered
  // too, not just the calls themselves.
  EXPECT_NO_THROW({
    Tap(lamp);
    Tap(kit);
    Tap(sausage);
    wolf->ChangeSousegesReaction();
    wolf->EndEatingAnimEvent();
    wolf->ColdLoopAnimEvent();
    driver.Seconds(2);
  });
  EXPECT_TRUE(kit->IsOpen()) << "the kit still opens";
  EXPECT_TRUE(raised.empty());
}

TEST_F(VanBodyTest, KitsSausageEatenBeforeTheLidIsUpLeavesTheKitOpening) {
  auto* in_kit = Prop<InteractiveObject_Sausages>("SausageInKit");
  in_kit->Wolf = wolf;
  auto* kit = Prop<InteractiveObject_MedKit>("MedKit");
  kit->Wolf = wolf;
  kit->Sausages = in_kit;
  driver.Frames(3);
  // Taken while the sausage is alive, this handle turns false once the object is destroyed. The
  // raw pointer in_kit would dangle by then and must not be used after the wait.
  Ref<Object> sausage_object(&in_kit->GetObject());
  Tap(kit);
  Tap(in_kit);  // in the tap skill nothing shuts it in
  EXPECT_EQ(body->eatenSousegesCount, 1);
  EXPECT_NO_THROW(driver.Seconds(1.5));
  EXPECT_FALSE(sausage_object);
  EXPECT_EQ(Raised("kit"), 1);
}

TEST_F(VanBodyTest, SausagesWaitWhileTheWolfEats) {
  auto* first = Prop<InteractiveObject_Sausages>("First");
  first->Wolf = wolf;
  auto* second = Prop<InteractiveObject_Sausages>("Second");
  second->Wolf = wolf;
  driver.Frames(3);
  Tap(first);
  // While this flag is set, a tap on another sausage leaves the count at 1. No clip plays here to
  // send the wolf's next request, so the test calls FeedMeAnimEvent itself.
  ASSERT_TRUE(body->IsWolfEaingSouseges);
  Tap(second);
  EXPECT_EQ(body->eatenSousegesCount, 1);
  wolf->FeedMeAnimEvent();  // he asks for the next
  Tap(second);
  EXPECT_EQ(body->eatenSousegesCount, 2);
}

// His state machine is told how many he has eaten, so that he can thank each one his own way.
TEST_F(VanBodyTest, EachEatenSausageIsCountedOnHisStateMachine) {
  std::vector<SceneError> errors;
  // One looping state without transitions is enough, because the test reads the parameter and not
  // a state. It goes from 0 to 1 to 2 with the two taps.
  auto controller = AnimatorController::Parse("wolf.controller.yaml",
                                              "parameters: [{name: SausagesEaten, type: float}]\n"
                                              "clips: {still: {length: 1, loop: true}}\n"
                                              "default: Hungry\n"
                                              "states: [{name: Hungry, clip: still}]\n",
                                              errors);
  ASSERT_TRUE(controller);
  wolf->MAnimator->SetController(controller);
  auto* first = Prop<InteractiveObject_Sausages>("First");
  first->Wolf = wolf;
  auto* second = Prop<InteractiveObject_Sausages>("Second");
  second->Wolf = wolf;
  driver.Frames(3);
  EXPECT_FLOAT_EQ(wolf->MAnimator->GetFloat("SausagesEaten"), 0);
  Tap(first);
  EXPECT_FLOAT_EQ(wolf->MAnimator->GetFloat("SausagesEaten"), 1);
  wolf->FeedMeAnimEvent();
  Tap(second);
  EXPECT_FLOAT_EQ(wolf->MAnimator->GetFloat("SausagesEaten"), 2);
}

TEST_F(VanBodyTest, AnEatenSausageIsSeenToFlyFromWhereItLayIntoHisPaws) {
  // The sausage in his paws, whose drawing settles after a jump.
  Object* paw = Object::Create("PawSausage");
  paw->SetActive(false);
  paw->GetTransform().SetPosition({0, 1, -0.5});
  wolf->Souseges = paw->AddComponent<Animator>();
  Object* drawing = Object::Create("Body");
  drawing->SetParent(paw, false);
  auto* settle = drawing->AddComponent<SettleAfterJump>();
  auto* sausage = Prop<InteractiveObject_Sausages>("Sausage");
  sausage->Wolf = wolf;
  // Offsets of 1.5, 0.66 and 1 put the sausage about 1.92 from the paw. One frame after the tap
  // the drawing must still be more than 1 away, so it set out from where the sausage lay; a second
  // later it must be within 0.01 of the paw.
  sausage->GetTransform().SetPosition({-1.5, 0.34, -1.5});
  driver.Frames(3);
  Tap(sausage);
  driver.Frames(1);
  EXPECT_TRUE(paw->ActiveSelf());
  EXPECT_TRUE(settle->Flying());
  EXPECT_GT(glm::distance(drawing->GetTransform().Position(), glm::vec3(0, 1, -0.5)), 1.0f);
  driver.Seconds(1);
  EXPECT_FALSE(settle->Flying());
  EXPECT_LT(glm::distance(drawing->GetTransform().Position(), glm::vec3(0, 1, -0.5)), 0.01f);
}

class VanBodyDragTest : public VanBodyTest {
 protected:
  // At this skill the kit opens on a begun drag, and the oil can is used by being dropped on its
  // target.
  VanBodyDragTest() : VanBodyTest(Skill::Advanced) {}
};

TEST_F(VanBodyDragTest, KitsSausageIsShutInUntilTheLidIsUp) {
  auto* in_kit = Prop<InteractiveObject_Sausages>("SausageInKit");
  in_kit->Wolf = wolf;
  auto* kit = Prop<InteractiveObject_MedKit>("MedKit");
  kit->Wolf = wolf;
  kit->Sausages = in_kit;
  // The lid's state machine: one clip on its layer, so the sausage is free 1 s after the lid starts.
  std::vector<SceneError> errors;
  auto lid = AnimatorController::Parse("kit.controller.yaml",
                                       "clips: {still: {length: 1}}\n"
                                       "default: Closed\n"
                                       "states: [{name: Closed, clip: still}, {name: Open, clip: still},\n"
                                       "         {name: ClickOpen, clip: still}]\n",
                                       errors);
  // The message is built only when the assertion fails, so errors[0] is not read after a
  // successful parse.
  ASSERT_TRUE(lid) << errors[0].Text();
  kit->GetObject().AddComponent<Animator>()->SetController(lid);
  driver.Frames(3);
  auto* drag = in_kit->GetComponent<DragableObjectComponent>();
  EXPECT_FALSE(drag->IsCanDrag);
  Tap(kit);
  EXPECT_FALSE(kit->IsOpen()) << "a tap only wiggles";
  BeginDrag(kit);
  EXPECT_TRUE(kit->IsOpen());
  driver.Seconds(0.9);
  EXPECT_FALSE(drag->IsCanDrag);
  ASSERT_TRUE(RunUntil([&] { return drag->IsCanDrag; }, 0.3));
  EXPECT_EQ(Raised("kit"), 1);
}

// The used oil can: its film task runs to the end whatever the child does meanwhile.
TEST_F(VanBodyDragTest, UsedOilCanIgnoresDragsAndTapsDuringItsFilm) {
  auto* can = Prop<InteractiveObject_Dragable_BigEnema>("OilCan");
  can->Wolf = wolf;
  Ref<Object> can_object(&can->GetObject());
  driver.Frames(3);
  // The refusal shows as IsCanDrag being false after the drag begins. Once the ready flag is set,
  // the next begun drag leaves it true, so permission is decided anew at each attempt.
  BeginDrag(can);
  EXPECT_FALSE(can->GetComponent<DragableObjectComponent>()->IsCanDrag)
      << "before the wolf sits in the chair";
  body->IsReadyToWheelRepaired = true;
  BeginDrag(can);
  ASSERT_TRUE(can->GetComponent<DragableObjectComponent>()->IsCanDrag);
  can->GetComponent<DragableObjectComponent>()->OnEndDragOverSucsessObjectEvent(CastHit{});
  ASSERT_TRUE(can->IsUsed());
  EXPECT_FLOAT_EQ(wolf->MAnimator->Speed(), 0);
  driver.Seconds(0.2);
  // Second attempts, 0.2 s into the film. If the repeated drop started the film again, the wheel
  // event would not be raised exactly once by 1.2 s.
  BeginDrag(can);
  Tap(can);
  can->GetComponent<DragableObjectComponent>()->OnEndDragOverSucsessObjectEvent(CastHit{});
  EXPECT_FALSE(can->GetComponent<BoxCollider>()->Enabled());
  driver.Seconds(1);
  EXPECT_EQ(Raised("wheel"), 1);
  EXPECT_FLOAT_EQ(wolf->MAnimator->Speed(), 1) << "the wolf goes on";
  EXPECT_FALSE(can_object) << "the can is gone";
}

TEST_F(VanBodyTest, PlaidCoversOnlyTheColdWolfAndLiesOnHimAsHeSleeps) {
  auto* plaid = Prop<InteractiveObject_Plaide>("Plaid", [&](InteractiveObject_Plaide& p) {
    // This data has to be present when the plaid is activated. The third mesh name, index 2, is
    // the one shown once the plaid lies on the wolf.
    p.Wolf = wolf;
    p.Meshs = {"folded", "held", "cover"};
  });
  driver.Frames(3);
  Tap(plaid);
  EXPECT_FALSE(body->IsWolfHidePlaid) << "the wolf is not cold yet";
  body->IsReadyToWolfHidePlaid = true;
  Tap(plaid);
  EXPECT_TRUE(body->IsWolfHidePlaid);
  EXPECT_EQ(plaid->GetComponent<MeshRenderer>()->Mesh, "cover");
  EXPECT_FALSE(plaid->GetComponent<BoxCollider>()->Enabled());
  EXPECT_EQ(plaid->GetTransform().LocalPosition(), InteractiveObject_Plaide::kSleepPosition);
}

class VanBodyRevisitTest : public VanBodyTest {
 protected:
  VanBodyRevisitTest() : VanBodyTest(Skill::Easy, true) {}
};

TEST_F(VanBodyRevisitTest, SleepsSaysOneLineAndStoresNothing) {
  driver.Frames(2);
  EXPECT_EQ(Raised("sleep"), 1);
  // The line is boxed in between about 1.8 s and 2.3 s after the start.
  driver.Seconds(1.8);
  EXPECT_EQ(Count("m-10"), 0);
  ASSERT_TRUE(RunUntil([&] { return Count("m-10") == 1; }, 0.5));
  EXPECT_EQ(Count("m-1"), 0);
  EXPECT_FALSE(body->IsKeroseneLampOff);
}

}  // namespace
}  // namespace engine
