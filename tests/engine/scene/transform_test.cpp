/*
 * Checks that a transform returns its angles wrapped into one turn and that a child's world
 * position follows its parent's position, rotation and scale.
 */
#include <gtest/gtest.h>

#include "engine/frame_driver.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

TEST(TransformTest, GivesBackTheAnglesItWasGivenWrapped) {
  testing::FrameDriver driver;
  Transform& t = Object::Create("t")->GetTransform();
  // Whole turns are added or dropped: -30 + 360 = 330, 370 - 360 = 10 and 720 - 720 = 0.
  struct Case {
    glm::vec3 given, expected;
  } cases[] = {{{0, 330, 0}, {0, 330, 0}},
               {{-30, 370, 720}, {330, 10, 0}},
               {{90, 0, 0}, {90, 0, 0}},
               {{10, 20, 30}, {10, 20, 30}}};
  for (auto& c : cases) {
    t.SetLocalEuler(c.given);
    EXPECT_NEAR(t.Euler().x, c.expected.x, 1e-4);
    EXPECT_NEAR(t.Euler().y, c.expected.y, 1e-4);
    EXPECT_NEAR(t.Euler().z, c.expected.z, 1e-4);
  }
}

TEST(TransformTest, WorldValuesFollowTheParent) {
  testing::FrameDriver driver;
  Object* p = Object::Create("p");
  Object* c = Object::Create("c");
  c->SetParent(p);
  p->GetTransform().SetLocalPosition({1, 2, 3});
  p->GetTransform().SetLocalEuler({0, 90, 0});
  p->GetTransform().SetLocalScale({2, 2, 2});
  c->GetTransform().SetLocalPosition({0, 0, 1});
  // Scale makes the child's (0, 0, 1) into (0, 0, 2), the quarter turn about y makes that (2, 0,
  // 0), and the parent's position brings it to (3, 2, 3).
  glm::vec3 w = c->GetTransform().Position();
  EXPECT_NEAR(w.x, 3, 1e-5);
  EXPECT_NEAR(w.z, 3, 1e-5);
  // Takes a world position, so the local one has to be worked out back through the parent's move,
  // turn and scale.
  c->GetTransform().SetPosition({0, 0, 0});
  EXPECT_NEAR(glm::length(c->GetTransform().Position()), 0, 1e-5);
}

}  // namespace
}  // namespace engine
