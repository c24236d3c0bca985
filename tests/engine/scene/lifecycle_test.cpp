/*
 * Writes every component hook as a string into one shared journal and compares it with the
 * expected order as objects are created, switched on and off, and destroyed. The tests attach
 * probes, advance the world with the fixture's frame driver and read the journal between steps.
 * Since the journal is global, the fixture empties it before each test, and a test that only cares
 * about later events clears it again midway. The last two tests leave the journal aside and check
 * component lookups, sibling order and reparenting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/frame_driver.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::vector<std::string> journal;

class Probe : public Component {
 public:
  // Read at the moment a hook runs, so a tag set after AddComponent on an active object comes too
  // late for the create and enable entries, which already say "p".
  std::string tag = "p";
  bool disable_self_on_enable = false;
  bool destroy_object_on_update = false;
  void OnCreate() override { journal.push_back(tag + ":create"); }
  void OnEnable() override {
    journal.push_back(tag + ":enable");
    if (disable_self_on_enable) GetObject().SetActive(false);
  }
  void OnStart() override { journal.push_back(tag + ":start"); }
  void OnUpdate() override {
    journal.push_back(tag + ":update");
    if (destroy_object_on_update) World::Get().Destroy(GetObject());
  }
  void OnDisable() override { journal.push_back(tag + ":disable"); }
  void OnDestroy() override { journal.push_back(tag + ":destroy"); }
};

class Quiet : public Component {};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  testing::FrameDriver driver;
};

TEST_F(LifecycleTest, HooksRunInsideTheCallThenStartBeforeTheFirstUpdate) {
  Object* o = Object::Create("a");
  o->AddComponent<Probe>();
  // No frame has run yet: the object was active, so both hooks fired inside AddComponent.
  EXPECT_EQ(journal, (std::vector<std::string>{"p:create", "p:enable"}));
  driver.Frames(2);
  // One start and two updates for two frames: the first frame ran both start and update.
  EXPECT_EQ(journal, (std::vector<std::string>{"p:create", "p:enable", "p:start", "p:update", "p:update"}));
}

TEST_F(LifecycleTest, AnInactiveObjectDefersItsHooksUntilActivated) {
  Object* parent = Object::Create("parent");
  parent->SetActive(false);
  Object* child = Object::Create("child");
  child->SetParent(parent);
  // The child is switched on itself, but its parent is off, so adding the component runs no hook.
  auto* probe = child->AddComponent<Probe>();
  driver.Frame();
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(probe->IsCreated());
  parent->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"p:create", "p:enable"}));
  parent->SetActive(false);
  EXPECT_EQ(journal.back(), "p:disable");
}

TEST_F(LifecycleTest, DestroyIsDeferredAndDisablesBeforeDestroying) {
  Object* a = Object::Create("a");
  auto* pa = a->AddComponent<Probe>();
  pa->tag = "a";
  Object* b = Object::Create("b");
  b->SetParent(a);
  b->AddComponent<Probe>()->tag = "b";
  Ref<Object> ra = a;
  Ref<Probe> rp = pa;
  driver.Frame();
  journal.clear();
  World::Get().Destroy(*a);
  EXPECT_TRUE(ra);  // still there until the end of the frame
  driver.Frame();
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rp);
  EXPECT_THROW(rp->tag, EmptyRefError);
  // The frame may journal other hooks before the teardown, so only the last four entries are
  // compared. The whole tree is disabled parent first, and only then destroyed in the same order.
  std::vector<std::string> tail(journal.end() - 4, journal.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"a:disable", "b:disable", "a:destroy", "b:destroy"}));
}

TEST_F(LifecycleTest, SwitchingOffOrDestroyingItselfFromAHookIsSafe) {
  Object* a = Object::Create("a");
  auto* p = a->AddComponent<Probe>();
  driver.Frame();
  p->destroy_object_on_update = true;
  // The first of these updates asks for the destruction of the probe's own object; the later
  // frames show that the world carries on without it.
  driver.Frames(3);
  EXPECT_EQ(World::Get().ActiveScene()->RootCount(), 0u);

  journal.clear();
  Object* b = Object::Create("b");
  b->SetActive(false);
  auto* q = b->AddComponent<Probe>();
  q->disable_self_on_enable = true;
  // Runs create and enable; the enable hook switches the object off again, so the disable entry is
  // written before this call returns.
  b->SetActive(true);
  EXPECT_FALSE(b->ActiveSelf());
  EXPECT_EQ(journal, (std::vector<std::string>{"p:create", "p:enable", "p:disable"}));
  driver.Frames(2);
  EXPECT_EQ(journal.size(), 3u);  // never started, never updated
}

TEST_F(LifecycleTest, DisabledComponentsStartWhenFirstEnabled) {
  Object* a = Object::Create("a");
  auto* p = a->AddComponent<Probe>();
  // The component was already enabled inside AddComponent, but no frame has run, so its start is
  // still owed and waits for the next enable.
  p->SetEnabled(false);
  driver.Frames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"p:create", "p:enable", "p:disable"}));
  p->SetEnabled(true);
  driver.Frame();
  EXPECT_EQ(journal.back(), "p:update");
  EXPECT_EQ(journal[journal.size() - 2], "p:start");
}

TEST_F(LifecycleTest, LookupsFindComponentsByTypeAboveAndBelow) {
  Object* root = Object::Create("root");
  Object* mid = Object::Create("mid");
  mid->SetParent(root);
  Object* leaf = Object::Create("leaf");
  leaf->SetParent(mid);
  auto* probe = leaf->AddComponent<Probe>();
  auto* quiet = root->AddComponent<Quiet>();
  EXPECT_EQ(root->GetComponentInChildren<Probe>(), probe);
  EXPECT_EQ(leaf->GetComponentInParent<Quiet>(), quiet);
  // Every component matches the base type, and the search begins at the object itself, so the
  // root's own component wins over the leaf's.
  EXPECT_EQ(root->GetComponentInChildren<Component>(), quiet);
  EXPECT_EQ(root->Find("mid/leaf"), leaf);
  EXPECT_EQ(root->FindDeep("leaf"), leaf);
  EXPECT_EQ(leaf->Path(), "root/mid/leaf");
  mid->SetActive(false);
  // The leaf is now inactive through its parent, so the default lookup passes over it; true
  // includes inactive objects.
  EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Probe>(true), probe);
}

TEST_F(LifecycleTest, SiblingOrderAndReparenting) {
  Object* p = Object::Create("p");
  std::vector<Object*> kids;
  for (const char* n : {"x", "y", "z"}) {
    kids.push_back(Object::Create(n));
    kids.back()->SetParent(p);
  }
  kids[2]->SetAsFirstSibling();
  EXPECT_EQ(p->Child(0)->Name(), "z");
  // With z moved to the front the order is z, x, y, so x went from 0 to 1.
  EXPECT_EQ(kids[0]->SiblingIndex(), 1);
  p->GetTransform().SetLocalPosition({10, 0, 0});
  kids[1]->GetTransform().SetLocalPosition({1, 0, 0});
  // True keeps the world position: 10 + 1 = 11 becomes the local x once there is no parent.
  // Attaching again with false keeps that local 11 instead, so the world x becomes 10 + 11 = 21.
  kids[1]->SetParent(nullptr, true);
  EXPECT_FLOAT_EQ(kids[1]->GetTransform().Position().x, 11);
  kids[1]->SetParent(p, false);
  EXPECT_FLOAT_EQ(kids[1]->GetTransform().Position().x, 21);
}

}  // namespace
}  // namespace engine
