/*
 * Feeds simulated finger events through the real frame loop and checks which objects hear of them,
 * and in what order. Handlers append their object's name and the kind of event to a shared journal
 * and keep a copy of the latest event data, and the tests compare both. Down, Move and Up each
 * queue an event and run a frame, while Push only queues, which lets several events fall into one
 * frame. World positions become screen points through the main camera, so the tests can place
 * things in metres.
 */
#include "engine/input/pointer_dispatch.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/vector_near.h"
#include "engine/frame_driver.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using Type = platform::InputEvent::Type;

// Shared by the handlers of a test and kept between tests, which is why SetUp clears both this and
// the last event.
std::vector<std::string> journal;
PointerEventData last;

class Tappable : public Component,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler {
 public:
  void OnPointerEnter(PointerEventData& e) override { Note("enter", e); }
  void OnPointerExit(PointerEventData& e) override { Note("exit", e); }
  void OnPointerDown(PointerEventData& e) override { Note("down", e); }
  void OnPointerUp(PointerEventData& e) override { Note("up", e); }
  void OnPointerClick(PointerEventData& e) override { Note("click", e); }

 protected:
  // Records the object that owns the handler, not the collider that was hit, so a bubbled press
  // shows up under the parent's name. The event is copied, so it keeps the state of the latest
  // notification even after frames that notify no one.
  void Note(const char* what, const PointerEventData& e) {
    journal.push_back(GetObject().Name() + " " + what);
    last = e;
  }
};

// Adds the drag interfaces to the tap ones. A plain Tappable moved past the threshold records no
// drag entries, so tests choose between the two by whether drags matter.
class Draggable : public Tappable, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  void OnBeginDrag(PointerEventData& e) override { Note("begin-drag", e); }
  void OnDrag(PointerEventData& e) override { Note("drag", e); }
  void OnEndDrag(PointerEventData& e) override { Note("end-drag", e); }
};

class PointerDispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    last = {};
    camera_object = Object::Create("Camera");
    // The tag makes this the camera that At() projects through. It stands at z = -10 and looks
    // along +z, so a smaller z is nearer to the finger.
    camera_object->SetTag("MainCamera");
    camera_object->GetTransform().SetPosition({0, 0, -10});
    camera = camera_object->AddComponent<Camera>();
    camera->Projection = View::Projection::kOrthographic;  // 72 pixels a metre on 720 pixels
  }

  // Makes a box one metre wide with a handler on it. The position is set after the parent, so
  // attaching cannot shift the object away from the requested place.
  template <class Handler = Tappable>
  Object* Prop(const char* name, glm::vec3 at, Object* parent = nullptr) {
    Object* o = Object::Create(name);
    if (parent) o->SetParent(parent);
    o->GetTransform().SetPosition(at);
    o->AddComponent<BoxCollider>();
    o->AddComponent<Handler>();
    return o;
  }
  // Projects with the main camera as it is at the time of the call, so a point taken before a
  // resize or a camera change no longer matches the scene.
  glm::vec2 At(glm::vec3 world) const { return glm::vec2(Camera::Main()->WorldToScreenPoint(world)); }
  glm::vec2 At(Object* o) const { return At(o->GetTransform().Position()); }

  void Push(Type type, glm::vec2 at, int finger = 0) {
    driver.Platform().GetInput().Push({type, finger, at.x, at.y});
  }
  // Running the frame here means the dispatcher sees each step on its own. To put two events into
  // one frame, use Push for the first.
  void Down(glm::vec2 at, int finger = 0) { Push(Type::PointerDown, at, finger), driver.Frame(); }
  void Move(glm::vec2 at, int finger = 0) { Push(Type::PointerMove, at, finger), driver.Frame(); }
  void Up(glm::vec2 at, int finger = 0) { Push(Type::PointerUp, at, finger), driver.Frame(); }
  void Tap(glm::vec2 at) { Down(at), Up(at); }

  testing::FrameDriver driver;
  Object* camera_object = nullptr;
  Camera* camera = nullptr;
};

using Journal = std::vector<std::string>;

TEST_F(PointerDispatchTest, ClickLandsOnTheNearestColliderAndBubblesToItsParent) {
  Object* fridge = Object::Create("Fridge");
  fridge->AddComponent<Tappable>();
  Object* door = Object::Create("Door");
  door->SetParent(fridge);
  door->AddComponent<BoxCollider>();
  Prop("Wall", {0, 0, 2})->GetComponent<BoxCollider>()->Size = {10, 10, 1};

  Tap(At(door));
  // A finger does not hover, so enter arrives with the press and exit with the release, after the
  // click.
  EXPECT_EQ(journal, (Journal{"Fridge enter", "Fridge down", "Fridge up", "Fridge click", "Fridge exit"}));
  // The press belongs to the object whose handler took it, the fridge, while hit_object below
  // stays the door, whose collider was struck.
  EXPECT_TRUE(last.press_object == fridge);
  EXPECT_EQ(last.click_count, 1);

  journal.clear();
  Down(At(door));
  EXPECT_TRUE(last.hit_object == door);
  EXPECT_TRUE(VectorNear(last.world_position, {0, 0, -0.5f}, 1e-4f));
  EXPECT_TRUE(VectorNear(last.hit.normal, {0, 0, -1}, 1e-4f));
  Up(At(door));
  EXPECT_EQ(last.click_count, 2);  // soon after the first
}

TEST_F(PointerDispatchTest, WhatIsBehindTheNearestColliderGetsNothing) {
  Object* pane = Object::Create("Pane");  // glass without a handler
  pane->AddComponent<BoxCollider>();
  Prop("Wall", {0, 0, 2});
  // The pane has no handler, neither its own nor a parent's, but its collider is nearest and ends
  // the search. The wall behind it must not receive the tap.
  Tap(At(pane));
  EXPECT_TRUE(journal.empty());

  pane->SetActive(false);
  Tap(At(pane));
  EXPECT_EQ(journal, (Journal{"Wall enter", "Wall down", "Wall up", "Wall click", "Wall exit"}));
}

TEST_F(PointerDispatchTest, DisabledHandlerIsPassedOverForItsParent) {
  Object* fridge = Object::Create("Fridge");
  fridge->AddComponent<Tappable>();
  // The box belongs to the magnet, so the hit is still the magnet's; only the search for a handler
  // moves on to the fridge.
  Prop("Magnet", {0, 0, 0}, fridge)->GetComponent<Tappable>()->SetEnabled(false);
  Tap(At(glm::vec3(0)));
  EXPECT_EQ(journal, (Journal{"Fridge enter", "Fridge down", "Fridge up", "Fridge click", "Fridge exit"}));
}

TEST_F(PointerDispatchTest, DragBeginsPastTheThresholdAndEndsInTheReleaseFrame) {
  Object* carrot = Prop<Draggable>("Carrot", {0, 0, 0});
  const glm::vec2 start = At(carrot);
  Down(start);
  Move(start + glm::vec2(6, 0));
  EXPECT_EQ(journal, (Journal{"Carrot enter", "Carrot down"}));
  // The straight distance from the press counts: (6, 9) is about 10.8 pixels, past the limit of
  // roughly 10, though neither part is past it alone. Begin-drag and the first drag arrive in the
  // same frame.
  Move(start + glm::vec2(6, 9));
  EXPECT_EQ(journal, (Journal{"Carrot enter", "Carrot down", "Carrot begin-drag", "Carrot drag"}));
  EXPECT_TRUE(last.dragging);
  EXPECT_TRUE(last.drag_object == carrot);
  // The delta covers the movement since the previous move, (6, 0) to (6, 9), not the whole way
  // from the press.
  EXPECT_TRUE(VectorNear(last.delta, {0, 9}, 1e-4f));
  EXPECT_TRUE(VectorNear(last.press_position, start, 1e-4f));
  driver.Frame();  // still: no drag
  Move(start + glm::vec2(20, 9));
  EXPECT_EQ(journal.size(), 5u);

  journal.clear();
  // Queued without a frame, so the last 10 pixels share the frame of the release. They must still
  // arrive as a drag before the up.
  Push(Type::PointerMove, start + glm::vec2(30, 9));
  Up(start + glm::vec2(30, 9));
  // No click after a drag; the finger leaves last.
  EXPECT_EQ(journal, (Journal{"Carrot drag", "Carrot up", "Carrot end-drag", "Carrot exit"}));
  driver.Frames(2);
  EXPECT_EQ(journal.size(), 4u);
}

// The cases bracket a limit of about 10 pixels on a height of 720 and about 20 on 1440, so a drag
// needs the same share of the screen on both.
struct ThresholdCase {
  int screen_height;
  float move;
  bool begins;
};

class DragThreshold : public PointerDispatchTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(DragThreshold, ScalesWithTheScreenHeight) {
  const ThresholdCase& c = GetParam();
  Push(Type::Resized, {1280, float(c.screen_height)});
  // The resize must be handled before At() projects the carrot, or the start point would belong to
  // the old screen size.
  driver.Frame();
  const glm::vec2 start = At(Prop<Draggable>("Carrot", {0, 0, 0}));
  Down(start);
  Move(start + glm::vec2(0, c.move));
  // Enter and down make two entries; anything beyond them means that a drag began.
  EXPECT_EQ(journal.size() > 2, c.begins);
}

INSTANTIATE_TEST_SUITE_P(Cases, DragThreshold,
                         ::testing::Values(ThresholdCase{720, 9, false}, ThresholdCase{720, 11, true},
                                           ThresholdCase{1440, 19, false}, ThresholdCase{1440, 21, true}));

TEST_F(PointerDispatchTest, SecondFingerDuringADragChangesNothing) {
  Object* carrot = Prop<Draggable>("Carrot", {-2, 0, 0});
  Object* hare = Prop<Draggable>("Hare", {2, 0, 0});
  const glm::vec2 start = At(carrot);
  Down(start);
  Move(start + glm::vec2(20, 0));
  journal.clear();

  Down(At(hare), 1);  // a palm on the hare
  Move(At(hare) + glm::vec2(30, 0), 1);
  Move(start + glm::vec2(30, 0));
  Up(At(hare), 1);
  Down(At(carrot) + glm::vec2(0, 30), 1);
  // The palm must not take over when the dragging finger lifts: its later move and release add
  // nothing to the journal.
  Up(start + glm::vec2(30, 0));  // the first finger lifts while the palm stays
  Move(At(hare), 1);
  Up(At(hare), 1);
  EXPECT_EQ(journal, (Journal{"Carrot drag", "Carrot up", "Carrot end-drag", "Carrot exit"}));
}

TEST_F(PointerDispatchTest, SlidingStraightFromOneObjectToAnotherGivesExitThenEnter) {
  // The two boxes meet at x = 0, and the finger jumps from centre to centre, so no frame finds it
  // over empty space. The release still goes to the cup, which took the press.
  Object* cup = Prop("Cup", {-0.5f, 0, 0});
  Object* jug = Prop("Jug", {0.5f, 0, 0});
  Down(At(cup));
  Move(At(jug));
  Move(At(cup));
  Up(At(cup));  // back on the cup, but it was left: no click
  EXPECT_EQ(journal, (Journal{"Cup enter", "Cup down", "Cup exit", "Jug enter", "Jug exit", "Cup enter",
                              "Cup up", "Cup exit"}));
  EXPECT_TRUE(last.press_object == cup);
  (void)jug;
}

TEST_F(PointerDispatchTest, HigherPriorityRaycasterWins) {
  Object* button = Object::Create("Button");
  button->AddComponent<Tappable>();
  Prop("Box", {0, 0, 0});
  // Priority is compared before order, so the button wins despite its order of 1000. The returned
  // id is what removes the raycaster again.
  const int ui = PointerDispatch::Get().AddRaycaster(
      kUiRaycasterPriority, [button](glm::vec2, std::vector<PointerTarget>& out) {
        out.push_back({button, 0, 1000});  // far by its own order, still first
      });
  Tap(At(glm::vec3(0)));
  EXPECT_EQ(journal, (Journal{"Button enter", "Button down", "Button up", "Button click", "Button exit"}));

  journal.clear();
  PointerDispatch::Get().RemoveRaycaster(ui);
  Tap(At(glm::vec3(0)));
  EXPECT_EQ(journal.front(), "Box enter");
}

// An overlay that covers the left of the screen: the scene there sees the finger over nothing,
// while a drag begun beside it carries on across it.
TEST_F(PointerDispatchTest, CoveredPointsReachNothingButADragGoesOn) {
  Object* left = Prop("Left", {-3, 0, 0});
  Object* right = Prop<Draggable>("Right", {3, 0, 0});
  // The screen x of the world's centre, captured by value in the cover function: points left of it
  // count as covered.
  const float edge = At(glm::vec3(0)).x;
  PointerDispatch::Get().SetCover([edge](glm::vec2 p) { return p.x < edge; });

  Tap(At(left));
  EXPECT_TRUE(journal.empty());
  Tap(At(right));
  EXPECT_EQ(journal, (Journal{"Right enter", "Right down", "Right up", "Right click", "Right exit"}));

  journal.clear();
  Down(At(right));
  Move(At(left));
  Up(At(left));
  // Exit comes as soon as the finger passes under the cover, so none follows the release. The drag
  // belongs to the object pressed and carries on regardless.
  EXPECT_EQ(journal, (Journal{"Right enter", "Right down", "Right exit", "Right begin-drag", "Right drag",
                              "Right up", "Right end-drag"}));

  journal.clear();
  // An empty function lifts the cover, and the left object can be tapped again.
  PointerDispatch::Get().SetCover({});
  Tap(At(left));
  EXPECT_EQ(journal.back(), "Left exit");
}

TEST_F(PointerDispatchTest, FlatCollidersLieAboveTheWorldAndHitsOrderByDistance) {
  Object* card = Object::Create("Card");
  card->GetTransform().SetPosition({0, 0, 5});  // behind the box, yet above it
  card->AddComponent<CircleCollider2D>();
  card->AddComponent<Tappable>();
  Prop("Box", {0, 0, 0});
  Prop("Far", {0, 0, 3});
  const std::vector<PointerTarget> all = PointerDispatch::Get().RaycastAll(At(glm::vec3(0)));
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].object, card);
  EXPECT_EQ(all[0].priority, kRaycaster2DPriority);
  // Within one priority the nearer hit comes first: the box's front face is at z = -0.5 and the
  // far one's at 2.5.
  EXPECT_EQ(all[1].object->Name(), "Box");
  EXPECT_EQ(all[2].object->Name(), "Far");
  EXPECT_LT(all[1].order, all[2].order);
}

struct CullingCase {
  const char* name;
  const char* layer;
  std::vector<std::string> culling;  // empty: every layer
  bool picked;
};

class CameraCulling : public PointerDispatchTest, public ::testing::WithParamInterface<CullingCase> {};

TEST_P(CameraCulling, CameraPicksOnlyWhatItsMaskSees) {
  const CullingCase& c = GetParam();
  Prop("Box", {0, 0, 0})->SetLayer(Layers::NameToLayer(c.layer));
  // An empty list leaves the camera's default mask alone; otherwise the mask is cleared and
  // rebuilt from the named layers only.
  if (!c.culling.empty()) {
    camera->CullingMask.bits = 0;
    for (const std::string& name : c.culling) camera->CullingMask.bits |= Layers::Mask(name);
  }
  Tap(At(glm::vec3(0)));
  EXPECT_EQ(!journal.empty(), c.picked);
}

// The last case keeps the default mask and still picks nothing, so that layer is left out of
// picking whatever the camera shows.
INSTANTIATE_TEST_SUITE_P(Cases, CameraCulling,
                         ::testing::Values(CullingCase{"EveryLayer", "Water", {}, true},
                                           CullingCase{"ItsLayer", "Water", {"Water"}, true},
                                           CullingCase{"OtherLayers", "Water", {"Default", "UI"}, false},
                                           CullingCase{"IgnoreRaycast", "Ignore Raycast", {}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerDispatchTest, PickingFollowsTheActiveMainCamera) {
  Object* side = Object::Create("SideCamera");
  side->GetTransform().SetPosition({3, 0, -10});
  side->AddComponent<Camera>()->Projection = View::Projection::kOrthographic;
  Prop("Box", {3, 0, 0});
  // The middle of the screen is x = 0 for the main camera but x = 3 for the side one, so only the
  // side camera has the box under this point.
  const glm::vec2 centre(640, 360);
  Tap(centre);
  EXPECT_TRUE(journal.empty());

  // With the main camera disabled, picking moves to the side camera, although this test gives it
  // no tag.
  camera->SetEnabled(false);
  Tap(centre);
  EXPECT_EQ(journal.front(), "Box enter");
}

TEST_F(PointerDispatchTest, RubbingAPictureGivesTheTextureCoordinateUnderTheFinger) {
  Object* photo = Object::Create("Photo");
  photo->GetTransform().SetEuler({-90, 0, 0});  // the plane's face towards the camera
  photo->GetTransform().SetLocalScale({4, 1, 4});
  photo->AddComponent<MeshRenderer>()->Primitive = "plane";
  photo->AddComponent<MeshCollider>();
  photo->AddComponent<Draggable>();
  const glm::vec3 corner = photo->GetTransform().TransformPoint({-0.5f, 0, -0.5f});  // texture (0, 1)
  Down(At(glm::vec3(0)));
  EXPECT_TRUE(VectorNear(last.hit.texture_coord, {0.5f, 0.5f}, 1e-3f));
  // Halfway from the centre (0.5, 0.5) to the corner (0, 1) is (0.25, 0.75). The move is about 100
  // pixels, enough to begin a drag, and it is the drag notification that refreshes the last event.
  Move(At(glm::mix(glm::vec3(0), corner, 0.5f)));
  EXPECT_TRUE(VectorNear(last.hit.texture_coord, {0.25f, 0.75f}, 1e-3f));
}

// Takes its object out of the world when pressed, at once or at the end of the frame.
class Vanisher : public Component, public PointerDownHandler {
 public:
  bool at_once = false;
  void OnPointerDown(PointerEventData&) override {
    if (at_once)
      World::Get().UnloadScene(*GetObject().GetScene());
    else
      World::Get().Destroy(GetObject());
  }
};

class SelfDestruction : public PointerDispatchTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SelfDestruction, HandlerThatDestroysItsOwnObjectIsSafe) {
  // The bubble gets a scene of its own, so unloading that scene at once leaves the camera in
  // place.
  Object* bubble = Object::Create("Bubble", World::Get().CreateScene("Bubbles"));
  bubble->AddComponent<BoxCollider>();
  bubble->AddComponent<Vanisher>()->at_once = GetParam();
  bubble->AddComponent<Draggable>();  // after the vanisher: told nothing once it is gone
  const glm::vec2 at = At(glm::vec3(0));
  Down(at);
  Move(at + glm::vec2(40, 0));
  Up(at + glm::vec2(40, 0));
  // Enter is told before the press removes the bubble. After that the second handler gets no down,
  // and the 40 pixel move and the release reach nothing, in both the immediate and the deferred
  // case.
  EXPECT_EQ(journal, (Journal{"Bubble enter"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, SelfDestruction, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "AtOnce" : "Deferred"; });

}  // namespace
}  // namespace engine
