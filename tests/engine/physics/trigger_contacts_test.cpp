/*
 * Moves box colliders in and out of touch, runs frames, and checks which trigger handlers were
 * told. Handlers append to one shared list, so a test reads both who was told and in what order. A
 * contact is reported when it begins and not again while it lasts, and at least one of the two
 * colliders has to be a trigger.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/frame_driver.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/trigger_handler.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Shared by all the tests here, so SetUp empties it before each one.
std::vector<std::string> contacts;

class Toucher : public Component, public TriggerHandler {
 public:
  void OnTriggerEnter(Collider& other) override {
    // Written as the one told, then the one it met: "Basket<Carrot" is Basket's handler.
    contacts.push_back(GetObject().Name() + "<" + other.GetObject().Name());
  }
};

// Moves its object by code in its update, as a story's script would.
class Mover : public Component {
 public:
  glm::vec3 to{0};
  bool go = false;
  void OnUpdate() override {
    if (go) GetTransform().SetPosition(to);
    // Clearing the flag makes the move happen once; later updates leave the object alone.
    go = false;
  }
};

class TriggerContactsTest : public ::testing::Test {
 protected:
  void SetUp() override { contacts.clear(); }
  // Unit boxes, so two of them overlap when their centres are less than 1 apart on every axis.
  Object* Box(const char* name, glm::vec3 at, bool trigger) {
    Object* o = Object::Create(name);
    o->GetTransform().SetPosition(at);
    o->AddComponent<BoxCollider>()->IsTrigger = trigger;
    o->AddComponent<Toucher>();
    return o;
  }
  testing::FrameDriver driver;
};

TEST_F(TriggerContactsTest, EnterOncePerContactBeginOnBothObjects) {
  Box("Basket", {0, 0, 0}, true);
  Object* carrot = Box("Carrot", {5, 0, 0}, false);
  Box("Stone", {-5, 0, 0}, false);  // solid and apart: never told
  driver.Frame();
  EXPECT_TRUE(contacts.empty());

  carrot->GetTransform().SetPosition({0.9f, 0, 0});
  // Three frames in touch still give one line per object.
  driver.Frames(3);
  EXPECT_EQ(contacts, (std::vector<std::string>{"Basket<Carrot", "Carrot<Basket"}));

  contacts.clear();
  carrot->GetTransform().SetPosition({3, 0, 0});
  // The frame run while apart is what ends the contact; without it the next move would look like
  // the same touch going on.
  driver.Frame();
  carrot->GetTransform().SetPosition({0.5f, 0, 0});
  driver.Frames(2);
  EXPECT_EQ(contacts, (std::vector<std::string>{"Basket<Carrot", "Carrot<Basket"}));
}

TEST_F(TriggerContactsTest, MovedByCodeInAnUpdateIsToldInThatFrame) {
  Box("Hare", {0, 0, 0}, true);
  Object* carrot = Box("Carrot", {5, 0, 0}, false);
  auto* mover = carrot->AddComponent<Mover>();
  driver.Frame();
  mover->to = {0, 0.5f, 0};
  mover->go = true;
  driver.Frame();
  EXPECT_EQ(contacts, (std::vector<std::string>{"Hare<Carrot", "Carrot<Hare"}));
}

TEST_F(TriggerContactsTest, SolidPairsAndSwitchedOffCollidersAreNotTold) {
  Box("Shelf", {0, 0, 0}, false);
  Box("Jar", {0.5f, 0, 0}, false);
  // Overlaps both solids, so only its disabled collider keeps the list empty.
  Object* ghost = Box("Ghost", {0, 0.5f, 0}, true);
  ghost->GetComponent<BoxCollider>()->SetEnabled(false);
  driver.Frames(2);
  EXPECT_TRUE(contacts.empty());

  // Switching a collider on inside another is a contact that begins.
  ghost->GetComponent<BoxCollider>()->SetEnabled(true);
  // With its handler off, Ghost itself is not told, while the other two still are.
  ghost->GetComponent<Toucher>()->SetEnabled(false);
  driver.Frame();
  EXPECT_EQ(contacts, (std::vector<std::string>{"Shelf<Ghost", "Jar<Ghost"}));
}

// A handler that destroys the other object, before that one's handler has run.
class Eater : public Component, public TriggerHandler {
 public:
  void OnTriggerEnter(Collider& other) override {
    // The name is read first, since the unload on the next line destroys the object that other
    // belongs to.
    contacts.push_back("ate " + other.GetObject().Name());
    World::Get().UnloadScene(*other.GetObject().GetScene());
  }
};

TEST_F(TriggerContactsTest, HandlerThatDestroysTheOtherSceneIsSafe) {
  // Mouth gets a scene of its own so that unloading Cheese's scene leaves it standing.
  Object* mouth = Object::Create("Mouth", World::Get().CreateScene("Mouth"));
  mouth->AddComponent<BoxCollider>()->IsTrigger = true;
  mouth->AddComponent<Eater>();
  Box("Cheese", {0, 0, 0}, false);
  // Done after Cheese is made, which puts Cheese in the earlier scene, and the scene to be
  // unloaded is no longer the active one.
  World::Get().SetActiveScene(mouth->GetScene());
  driver.Frames(2);
  // Cheese carries a Toucher as well, so a "Cheese<Mouth" line would mean that a destroyed object
  // had been told.
  EXPECT_EQ(contacts, (std::vector<std::string>{"ate Cheese"}));
}

}  // namespace
}  // namespace engine
