/*
 * Drags a carrot with simulated touches over one accepted target, the basket, and over two props
 * that are not on its list, then checks events, sounds and the way home. DragTest builds the
 * scene, Journal writes the component's events into one ordered list, and DropOn performs a whole
 * drag up to the release. The return takes further frames, so tests that look at it run
 * kReturnFrames after the drop. The last tests cover the relays that pass drag and trigger events
 * on to methods found by name.
 */
#include "game/input/dragable_object_component.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layers.h"
#include "game/core/game_sounds.h"
#include "game/input/event_relays.h"
#include "game/input/raycast_system.h"
#include "game/touch_stage.h"

namespace engine {
namespace {

constexpr int kPropLayer = 8;  // dragged props stay off "Default", where the targets lie

constexpr int kReturnFrames = 240;  // shrinking and growing back take about two seconds

class Journal : public Component {
 public:
  std::vector<std::string> heard;
  // Written by Success alone, so after a failed drop it still holds no object.
  CastHit last_drop;
  bool keep_on_target = false;
  void Begin(PointerEventData&) { heard.push_back("begin"); }
  void End(PointerEventData&) { heard.push_back("end"); }
  void Over(const CastHit&) {
    // This runs while the prop is still being dragged over the target. Clearing the flag at that
    // point makes the coming release leave the prop where it is.
    if (keep_on_target) GetComponent<DragableObjectComponent>()->IsAnimMoveToStartPos = false;
  }
  void Success(const CastHit& hit) {
    heard.push_back("success");
    last_drop = hit;
  }
  void Fail(const CastHit&) { heard.push_back("fail"); }
  void Home(const CastHit&) { heard.push_back("home"); }
};

class DragTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Layers::Define(kPropLayer, "Props");
    stage.camera_object->AddComponent<RaycastSystem>();
    basket = stage.Prop("Basket", {4, 0});
    // Behind the dropped prop, so that a kept prop can still be taken up again.
    basket->GetTransform().SetPosition({4, 0, testing::TouchStage::kPropDepth + 1});
    stool = stage.Prop("Stool", {4, 1});   // touches the basket
    table = stage.Prop("Table", {-4, 0});  // under the carrot, behind it
    table->GetTransform().SetPosition({-4, 0, testing::TouchStage::kPropDepth + 1});
    carrot = stage.Prop("Carrot", {-4, 0});
    // The carrot lies in front of whatever it is dropped on, so on the targets' layer it would
    // itself be the nearest thing under the finger.
    carrot->SetLayer(kPropLayer);
    // A size other than 1 shows that the return restores the prop's own scale and not a default
    // one.
    carrot->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
    drag = carrot->AddComponent<DragableObjectComponent>();
    drag->SuccsessDragAndDropItems = {Ref<Object>(basket)};
    drag->IsCanDrag = true;
    journal = carrot->AddComponent<Journal>();
    drag->OnBeginDragEvent.Add(journal, &Journal::Begin);
    drag->OnEndDragEvent.Add(journal, &Journal::End);
    drag->OnDragOverSucsessObjectEvent.Add(journal, &Journal::Over);
    drag->OnEndDragOverSucsessObjectEvent.Add(journal, &Journal::Success);
    drag->OnEndDragOverNotSucsessObjectEvent.Add(journal, &Journal::Fail);
    drag->OnEndMovingToStartPos.Add(journal, &Journal::Home);
    GameSounds::SetPlayer([this](std::string_view name, std::string_view group) {
      sounds.push_back(std::string(group) + ":" + std::string(name));
    });
    // The first frame records the prop's position as its home, so the carrot must already be in
    // place here.
    stage.driver.Frames(2);
  }

  // Ends at the release, with the return still to come; the caller has to run the frames for it.
  void DropOn(glm::vec2 world) {
    stage.DragTo(stage.At(carrot), stage.At(world));
    stage.Up(stage.At(world));
  }
  glm::vec3 Position() const { return carrot->GetTransform().Position(); }
  glm::vec3 Scale() const { return carrot->GetTransform().LocalScale(); }

  testing::TouchStage stage;
  Object *basket = nullptr, *stool = nullptr, *table = nullptr, *carrot = nullptr;
  DragableObjectComponent* drag = nullptr;
  Journal* journal = nullptr;
  std::vector<std::string> sounds;
};

TEST_F(DragTest, ADropOnATargetSucceedsAndStillReturnsExactlyHome) {
  const glm::vec3 start = Position();
  // Turned after home was recorded. If the return restored rotation as well, the 30 degrees would
  // be lost.
  carrot->GetTransform().SetEuler({0, 0, 30});
  stage.DragTo(stage.At(carrot), stage.At({4, 0}));
  EXPECT_NEAR(Position().x, 4, 0.05f) << "the prop follows the finger on its plane";
  // While carried, the prop sits 0.1 deeper than its home plane.
  EXPECT_NEAR(Position().z, testing::TouchStage::kPropDepth + 0.1f, 1e-3f);
  stage.Up(stage.At({4, 0}));
  EXPECT_EQ(journal->heard, (std::vector<std::string>{"begin", "end", "success"}));
  EXPECT_EQ(journal->last_drop.object.Get(), basket);
  stage.driver.Frames(kReturnFrames);
  EXPECT_EQ(journal->heard.back(), "home");
  // Compared exactly, not nearly: the return has to end on the stored start values, including the
  // depth that changed during the drag.
  EXPECT_EQ(Position(), start);
  EXPECT_EQ(Scale(), glm::vec3(0.5f));
  EXPECT_NEAR(carrot->GetTransform().Euler().z, 30, 1e-3f) << "the return leaves the rotation alone";
  EXPECT_EQ(sounds, (std::vector<std::string>{"FX:DragBegin", "FX:DragSuccess"}));
}

TEST_F(DragTest, AHandlerThatKeepsTheDropLeavesThePropThereOnceOnly) {
  const glm::vec3 start = Position();
  journal->keep_on_target = true;
  DropOn({4, 0});
  stage.driver.Frames(kReturnFrames);
  EXPECT_NEAR(Position().x, 4, 0.05f);
  EXPECT_TRUE(drag->IsAnimMoveToStartPos) << "the next drag starts with the return again";
  journal->keep_on_target = false;
  // This drag starts at the basket, where the carrot was kept, yet it ends at the original start.
  // Keeping a drop does not move home.
  DropOn({0, -3});
  stage.driver.Frames(kReturnFrames);
  EXPECT_EQ(Position(), start) << "home is where the first frame found the prop";
}

struct Path {
  const char* name;
  std::vector<glm::vec2> stops;  // world points where the finger rests; it lifts at the last
  const char* outcome;
  const char* hit;  // the object in the drop's hit, or empty
};

class DragPaths : public DragTest, public ::testing::WithParamInterface<Path> {};

TEST_P(DragPaths, TheDropIsJudgedByWhatTheFingerLastFound) {
  const Path& p = GetParam();
  glm::vec2 from = stage.At(carrot);
  stage.Down(from);
  for (glm::vec2 stop : p.stops) {
    constexpr int kSteps = 10;
    for (int i = 1; i <= kSteps; ++i) stage.Move(from + (stage.At(stop) - from) * (float(i) / kSteps));
    // Resting here makes the stop itself, and not the way to it, decide what the finger last
    // found.
    stage.driver.Frames(60);
    from = stage.At(stop);
  }
  stage.Up(from);
  EXPECT_EQ(journal->heard.back(), p.outcome);
  // A failed drop stores no hit, which is why the failing paths expect an empty name.
  const Object* hit = journal->last_drop.object.Get();
  EXPECT_EQ(hit ? hit->Name() : "", p.hit);
  stage.driver.Frames(kReturnFrames);
  EXPECT_EQ(journal->heard.back(), "home");
}

// Having been over the basket survives a move onto the stool, which touches it, and the hit then
// names the stool; empty space in between or at the end loses it. The direct path to the stool
// runs from (-4, 0) to (4, 1) and reaches x = 3.5 at y = 0.94, above the basket, so no target is
// ever found.
INSTANTIATE_TEST_SUITE_P(Drops, DragPaths,
                         ::testing::Values(Path{"target_then_nothing", {{4, 0}, {0, -3}}, "fail", ""},
                                           Path{"target_then_unlisted", {{4, 0}, {4, 1}}, "success", "Stool"},
                                           Path{"unlisted_only", {{4, 1}}, "fail", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragTest, ASuccessDoesNotCarryOverIntoTheNextDrag) {
  DropOn({4, 0});
  stage.driver.Frames(kReturnFrames);
  journal->heard.clear();
  // Only the table is ever under the finger: nothing of this drag says "over the basket".
  DropOn({-4.4f, 0});
  // At x = -4.4 the finger is still on the table, which is not a listed target, so a success left
  // over from the first drag would show up here.
  EXPECT_EQ(journal->heard, (std::vector<std::string>{"begin", "end", "fail"}));
}

TEST_F(DragTest, TakenUpDuringItsReturnThePropRegainsItsSizeAndFollows) {
  DropOn({0, -3});
  stage.driver.Frames(4);
  ASSERT_TRUE(drag->IsReturning());
  // Makes sure that shrinking has begun; otherwise finding 0.5 after the new press would prove
  // nothing.
  ASSERT_LT(Scale().z, 0.45f);
  stage.Down(stage.At(carrot));
  stage.Move(stage.At(carrot) + glm::vec2(40, 0));
  EXPECT_FALSE(drag->IsReturning());
  EXPECT_EQ(Scale(), glm::vec3(0.5f));
  stage.driver.Frames(60);
  stage.Up(stage.At(carrot));
  stage.driver.Frames(kReturnFrames);
  // The interrupted return must not leave its shrunken size behind as the size to grow back to.
  EXPECT_EQ(Scale(), glm::vec3(0.5f));
}

TEST_F(DragTest, ALockedPropOnlyTellsTheBeginAndDoesNotMove) {
  drag->IsCanDrag = false;
  const glm::vec3 start = Position();
  DropOn({4, 0});
  EXPECT_EQ(journal->heard, std::vector<std::string>{"begin"});
  EXPECT_EQ(Position(), start);
  EXPECT_TRUE(sounds.empty());
}

TEST_F(DragTest, LockedDuringTheDragThePropStaysWhereItWasReleasedSilently) {
  stage.DragTo(stage.At(carrot), stage.At({4, 0}));
  drag->IsCanDrag = false;
  stage.Move(stage.At({2, 0}));
  stage.driver.Frames(60);
  stage.Up(stage.At({2, 0}));
  stage.driver.Frames(kReturnFrames);
  // Locking in mid-drag still lets "end" through, but there is no verdict, no sound for it and no
  // return.
  EXPECT_EQ(journal->heard, (std::vector<std::string>{"begin", "end"}));
  EXPECT_NEAR(Position().x, 2, 0.05f) << "it kept following until the release";
  EXPECT_EQ(sounds, std::vector<std::string>{"FX:DragBegin"});
}

TEST_F(DragTest, WithoutACasterEveryDropFails) {
  World::Get().Destroy(*stage.camera_object->GetComponent<RaycastSystem>());
  // The caster has to be gone before the drag starts; the same drop on the basket succeeds when
  // there is one.
  stage.driver.Frame();
  DropOn({4, 0});
  EXPECT_EQ(journal->heard.back(), "fail");
}

// Writes down what the relays hand it.
class RelayListener : public Component {
 public:
  std::vector<std::string> heard;
  void Started(std::string what) { heard.push_back("start " + what); }
  void Stays(std::string what) {
    // Stay events repeat for as long as the drag lasts. Folding equal neighbours into one entry
    // keeps the expected list independent of the number of frames.
    if (heard.empty() || heard.back() != "stay " + what) heard.push_back("stay " + what);
  }
  void Ended(std::string what) { heard.push_back("end " + what); }
  void Touched(std::string what) { heard.push_back("touch " + what); }

  template <class D>
  static void Describe(D& d) {
    d.Method("Started", &RelayListener::Started);
    d.Method("Stays", &RelayListener::Stays);
    d.Method("Ended", &RelayListener::Ended);
    d.Method("Touched", &RelayListener::Touched);
  }
};

TEST_F(DragTest, TheDragRelayHandsItsObjectOnAndACallWithItsOwnValueKeepsIt) {
  // Two tests need this name and may run alone or in either order, so whichever comes first
  // registers it.
  if (!ComponentRegistry::Get().Find("RelayListener"))
    ComponentRegistry::Get().Register<RelayListener>("RelayListener");
  auto* listener = Object::Create("Listener")->AddComponent<RelayListener>();
  auto* relay = carrot->AddComponent<ObjectDrag_EventRelay>();
  const Ref<Object> to(&listener->GetObject());
  relay->DragStart.Add({to, "Started", {}});
  relay->DragStay.Add({to, "Stays", {}});
  // An entry with an empty value receives the path of the relay's object; one with a value of its
  // own, like this, receives that instead.
  relay->DragEnd.Add({to, "Ended", std::string("on its own")});
  DropOn({4, 0});
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"start " + carrot->Path(), "stay " + carrot->Path(),
                                                       "end on its own"}));
}

TEST_F(DragTest, TheTriggerRelayHandsOnWhatItsObjectRanInto) {
  if (!ComponentRegistry::Get().Find("RelayListener"))
    ComponentRegistry::Get().Register<RelayListener>("RelayListener");
  auto* listener = Object::Create("Listener")->AddComponent<RelayListener>();
  Object* gate = stage.Prop("Gate", {10, 0});
  gate->GetComponent<BoxCollider>()->IsTrigger = true;
  auto* relay = gate->AddComponent<ObjectTrigger_EventRelay>();
  relay->TriggerEnter.Add({Ref<Object>(&listener->GetObject()), "Touched", {}});
  stage.driver.Frames(2);
  EXPECT_TRUE(listener->heard.empty());
  // Moves the stool into the gate's trigger volume. The relay sits on the gate but reports the
  // path of the object that entered.
  stool->GetTransform().SetPosition({10, 0.2f, testing::TouchStage::kPropDepth});
  stage.driver.Frames(2);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"touch " + stool->Path()}));
}

}  // namespace
}  // namespace engine
