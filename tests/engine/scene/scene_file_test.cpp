/*
 * Feeds scene text to SceneFile and checks the objects, fields and references that come out, the
 * errors bad text gives, how references are rewired when a tree is copied, and a load spread over
 * frames. Door's Describe lists the fields and methods that scene text may name, and the fixture
 * registers it afresh for each test. A scene is built first and made live afterwards, so create
 * hooks find their fields filled. Door's methods write to a shared list, which shows what an event
 * called.
 */
#include <gtest/gtest.h>

#include "engine/frame_driver.h"
#include "engine/scene/bound_event.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

enum class Mood { Calm, Sleepy };

}  // namespace

// A specialization must stand in a namespace that encloses its primary template, so the unnamed
// namespace is closed before it and reopened after.
template <>
struct EnumNames<Mood> {
  static constexpr std::pair<const char*, Mood> kNames[] = {{"Calm", Mood::Calm}, {"Sleepy", Mood::Sleepy}};
};

namespace {

std::vector<std::string> calls;

class Door : public Component {
 public:
  float Speed = 1;
  Mood mood = Mood::Calm;
  Ref<Object> Handle;
  Ref<Door> Twin;
  std::vector<Ref<Object>> Targets;
  BoundEvent OnOpen;
  // Turns true only if Speed already differs from its default of 1 when the create hook runs,
  // which proves that fields are set before hooks.
  bool created_with_fields = false;
  void OnCreate() override { created_with_fields = Speed != 1; }
  void Open() { calls.push_back("open " + Name()); }
  void Nudge(float by) { calls.push_back("nudge " + std::to_string(static_cast<int>(by))); }

  // Ties the names used in scene text to members. Text must use the name given here, so it says
  // Mood although the member is mood, and a name not listed is an error.
  template <class D>
  static void Describe(D& d) {
    d.Field("Speed", &Door::Speed);
    d.Field("Mood", &Door::mood);
    d.Field("Handle", &Door::Handle);
    d.Field("Twin", &Door::Twin);
    d.Field("Targets", &Door::Targets);
    d.Field("OnOpen", &Door::OnOpen);
    d.Method("Open", &Door::Open);
    d.Method("Nudge", &Door::Nudge);
  }
};

class SceneFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registry is shared by the whole process, so it is cleared before and after each test to
    // keep registrations from leaking into others.
    ComponentRegistry::Get().Reset();
    ComponentRegistry::Get().Register<Door>("Door");
    calls.clear();
  }
  void TearDown() override { ComponentRegistry::Get().Reset(); }
  testing::FrameDriver driver;
};

// Paths start at a root object. Handle takes the object at its path, while Twin, a reference to a
// Door, takes the component on that object. The Handle child is declared below the component that
// refers to it, so a path may point forward.
constexpr const char* kRoom = R"(objects:
  - name: Room
    children:
      - name: Door
        position: [1, 2, 3]
        euler: [0, 330, 0]
        components:
          - Door: {Speed: 2.5, Mood: Sleepy, Handle: Room/Door/Handle, Twin: Room/Door,
                   Targets: [Room, Room/Door/Handle],
                   OnOpen: [{target: Room/Door, method: Nudge, arg: 3}]}
        children:
          - name: Handle
  - name: Off
    active: false
    components:
      - Door: {}
)";

TEST_F(SceneFileTest, BuildsObjectsFieldsAndReferencesThenRunsHooksWhenLive) {
  // False keeps the scene from being live, so the build below runs no hooks until MakeLive.
  Scene* scene = World::Get().CreateScene("Room", 0, false);
  std::vector<SceneError> errors;
  ASSERT_TRUE(SceneFile::Build("room.yaml", kRoom, *scene, errors)) << errors[0].Text();
  Object* door = scene->FindRoot("Room")->Find("Door");
  ASSERT_TRUE(door);
  auto* d = door->GetComponent<Door>();
  EXPECT_FALSE(d->IsCreated());
  World::Get().MakeLive(*scene);
  EXPECT_TRUE(d->created_with_fields);
  EXPECT_EQ(d->mood, Mood::Sleepy);
  EXPECT_EQ(d->Handle.Get(), door->Find("Handle"));
  EXPECT_EQ(d->Twin.Get(), d);
  ASSERT_EQ(d->Targets.size(), 2u);
  EXPECT_EQ(d->Targets[0].Get(), scene->FindRoot("Room"));
  EXPECT_NEAR(door->GetTransform().LocalEuler().y, 330, 1e-4);
  d->OnOpen.Invoke();
  // The arg from the text reaches Nudge as a float and is cast to an int for the entry.
  EXPECT_EQ(calls, std::vector<std::string>{"nudge 3"});
  // Going live does not create components on an object that is switched off.
  EXPECT_FALSE(scene->FindRoot("Off")->GetComponent<Door>()->IsCreated());
}

TEST_F(SceneFileTest, ErrorsNameTheFileTheLineAndTheReason) {
  struct Case {
    const char* text;
    int line;
    const char* words;
  } cases[] = {
      {"objects:\n  - name: A\n    components:\n      - Window: {}\n", 4, "unknown component 'Window'"},
      {"objects:\n  - name: A\n    components:\n      - Door: {Sped: 1}\n", 4, "no field 'Sped'"},
      {"objects:\n  - name: A\n    components:\n      - Door: {Handle: A/Nope}\n", 4, "no object 'A/Nope'"},
      {"objects:\n  - name: A\n    components:\n      - Door: {Speed: fast}\n", 4, "expected a number"},
      {"objects:\n  - name: A\n    colour: red\n", 3, "no 'colour'"},
      {"objects:\n  - name: A\n    components:\n      - Door: {OnOpen: [{target: A, method: Shut}]}\n", 4,
       "no component of 'A' has a method Shut"},
      {"objects: [\n", 2, ""},
  };
  for (const auto& c : cases) {
    std::vector<SceneError> errors;
    EXPECT_FALSE(SceneFile::Validate("bad.yaml", c.text, errors)) << c.text;
    // Stops the test here, because the checks below read the first error.
    ASSERT_FALSE(errors.empty()) << c.text;
    EXPECT_EQ(errors[0].line, c.line) << errors[0].Text();
    EXPECT_NE(errors[0].Text().find(c.words), std::string::npos) << errors[0].Text();
    EXPECT_EQ(errors[0].file, "bad.yaml");
  }
}

TEST_F(SceneFileTest, CopiesPointIntoTheCopyAndOutsideReferencesStay) {
  Scene* scene = World::Get().CreateScene("Room", 0, false);
  std::vector<SceneError> errors;
  ASSERT_TRUE(SceneFile::Build("room.yaml", kRoom, *scene, errors));
  World::Get().MakeLive(*scene);
  World::Get().SetActiveScene(scene);
  Object* door = scene->FindRoot("Room")->Find("Door");
  Object* copy = Instantiate(*door);
  auto* d = copy->GetComponent<Door>();
  EXPECT_TRUE(d->IsCreated());
  EXPECT_EQ(d->Speed, 2.5f);
  // The original's path led to a child inside the copied tree, so the copy refers to its own child
  // instead.
  EXPECT_EQ(d->Handle.Get(), copy->Find("Handle"));
  EXPECT_EQ(d->Twin.Get(), d);
  EXPECT_EQ(d->Targets[0].Get(), scene->FindRoot("Room"));  // outside the copied tree
  // Event targets are rewired like fields: the text's Room/Door was the root of the copied tree,
  // so it becomes the copy.
  EXPECT_EQ(d->OnOpen.Calls()[0].target.Get(), copy);
}

TEST_F(SceneFileTest, AsyncLoadReportsProgressBeforeHooksAndHoldsForActivation) {
  SceneLoading& loading = SceneLoading::Get();
  // Room is built from the text above and any other name as a scene without objects. Only the
  // first error's text is passed on.
  loading.SetBuildList({"Boot", "Room"}, [](const std::string& name, Scene& into, std::string& error) {
    std::vector<SceneError> errors;
    bool ok = SceneFile::Build(name + ".yaml", name == "Room" ? kRoom : "objects: []", into, errors);
    if (!ok) error = errors[0].Text();
    return ok;
  });
  ASSERT_TRUE(loading.LoadNow("Boot"));
  // Cellar is not in the build list, so no operation is handed out.
  EXPECT_EQ(loading.LoadAsync("Cellar", SceneLoading::Mode::Replace), nullptr);
  auto op = loading.LoadAsync("Room", SceneLoading::Mode::Replace);
  // Holds the load short of its end: the scene gets built, but its hooks do not run and done stays
  // false.
  op->allow_activation = false;
  int changes = 0;
  struct Counter : Tracked {
    int* n;
    void Hear(Scene*, Scene*) { ++*n; }
  } counter;
  // A local struct cannot use the test's local variables, so the count is reached through a
  // pointer, set before the listener is added.
  counter.n = &changes;
  World::Get().active_scene_changed.Add(&counter, &Counter::Hear);
  driver.Frames(5);
  EXPECT_FALSE(op->done);
  EXPECT_GT(op->progress, 0.5f);
  Door* d = op->scene->FindRoot("Room")->Find("Door")->GetComponent<Door>();
  EXPECT_FALSE(d->IsCreated());
  op->allow_activation = true;
  driver.Frame();
  EXPECT_TRUE(op->done);
  EXPECT_TRUE(d->IsCreated());
  EXPECT_EQ(World::Get().ActiveScene()->Name(), "Room");
  EXPECT_EQ(World::Get().FindScene("Boot"), nullptr);
  // The listener was added after Boot had loaded, so only the change from Boot to Room is counted.
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace engine
