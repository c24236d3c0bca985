#include "engine/animation/settle_after_jump.h"

#include <gtest/gtest.h>

#include "engine/frame_driver.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// A thing (the parent, which the story moves) with its drawing on a child 0.2 m above it.
class SettleAfterJumpTest : public ::testing::Test {
 protected:
  SettleAfterJumpTest() {
    thing->GetTransform().SetPosition({0, 0, 0});
    drawn->SetParent(thing, false);
    drawn->GetTransform().SetLocalPosition({0, 0.2f, 0});
    settle = drawn->AddComponent<SettleAfterJump>();
    settle->Duration = 0.5f;
    settle->Height = 0.3f;
    driver.Frames(2);
  }
  glm::vec3 Seen() const { return drawn->GetTransform().Position(); }

  testing::FrameDriver driver;
  Object* thing = Object::Create("Carrot");
  Object* drawn = Object::Create("Body");
  SettleAfterJump* settle = nullptr;
};

// Carried smoothly (a drag), the drawing stays on its thing; put somewhere at once, it is seen
// where it was, rises above the straight way and lies exactly on its place half a second later,
// while the thing itself is where the story put it all along.
TEST_F(SettleAfterJumpTest, FollowsSmoothMovesAndArcsAfterJumps) {
  for (int frame = 1; frame <= 10; ++frame) {
    thing->GetTransform().SetPosition({0.02f * frame, 0, 0});
    driver.Frame();
    ASSERT_NEAR(glm::distance(Seen(), glm::vec3(0.02f * frame, 0.2f, 0)), 0, 1e-5f) << "frame " << frame;
  }
  const glm::vec3 from = Seen();
  thing->GetTransform().SetPosition({2.2f, 1, 0});
  driver.Frame();
  EXPECT_LT(glm::distance(Seen(), from), 1e-5f) << "seen where it was as the thing jumps";
  EXPECT_TRUE(settle->Flying());
  float above = 0;  // over the straight way from (0.2, 0.2) to (2.2, 1.2): y = 0.12 + 0.4 x
  float lowest = from.y;
  for (int frame = 0; frame < 30; ++frame) {
    driver.Frame();
    above = std::max(above, Seen().y - (0.12f + 0.4f * Seen().x));
    lowest = std::min(lowest, Seen().y);
    EXPECT_EQ(thing->GetTransform().Position(), glm::vec3(2.2f, 1, 0));
  }
  EXPECT_GT(above, 0.2f) << "it arcs";
  EXPECT_LT(lowest, from.y - 0.01f) << "it dips before it leaves";
  EXPECT_FALSE(settle->Flying());
  EXPECT_NEAR(glm::distance(Seen(), glm::vec3(2.2f, 1.2f, 0)), 0, 1e-5f);
  EXPECT_EQ(drawn->GetTransform().LocalPosition(), glm::vec3(0, 0.2f, 0));
}

// A toy shrinks away, jumps and grows at its place: its drawing flies from where it shrank,
// always at the thing's own size, so it grows on the way; a thing at size 0 draws nothing and
// breaks nothing.
TEST_F(SettleAfterJumpTest, KeepsTheSizeOfAThingThatShrinksAndGrows) {
  thing->GetTransform().SetLocalScale(glm::vec3(0));
  driver.Frame();
  EXPECT_FALSE(glm::any(glm::isnan(Seen())));
  thing->GetTransform().SetLocalScale(glm::vec3(0.01f));
  driver.Frame();
  thing->GetTransform().SetPosition({0, 0.6f, 1.7f});
  for (int frame = 0; frame < 30; ++frame) {
    const float s = 0.01f + 0.033f * frame;
    thing->GetTransform().SetLocalScale(glm::vec3(s));
    driver.Frame();
    ASSERT_NEAR(drawn->GetTransform().LossyScale().y, s, 1e-4f) << "frame " << frame;
  }
  driver.Frame();
  EXPECT_FALSE(settle->Flying());
  EXPECT_NEAR(glm::distance(Seen(), glm::vec3(0, 0.6f + 0.2f * 0.967f, 1.7f)), 0, 1e-4f);
}

// A thing that comes from elsewhere (a top thrown into the bucket) starts at the pose it is given,
// at that size, and comes to its place at its own; a puff starts as it leaves and another as it
// lands.
TEST_F(SettleAfterJumpTest, FliesFromAGivenPoseWithItsPuffs) {
  Object* trail = Object::Create("Trail");
  trail->SetParent(drawn, false);
  settle->Trail = Ref<ParticleEmitter>(trail->AddComponent<ParticleEmitter>());
  trail->SetActive(false);
  Object* landing = Object::Create("Landing");
  landing->SetActive(false);
  settle->Landing = Ref<ParticleEmitter>(landing->AddComponent<ParticleEmitter>());
  settle->FlyFrom({-1, 0.5f, 0}, glm::quat(1, 0, 0, 0), glm::vec3(2));
  driver.Frame();
  EXPECT_LT(glm::distance(Seen(), glm::vec3(-1, 0.5f, 0)), 1e-5f);
  EXPECT_NEAR(drawn->GetTransform().LossyScale().x, 2, 0.01f);
  EXPECT_TRUE(trail->ActiveSelf());
  EXPECT_FALSE(landing->ActiveSelf());
  driver.Frames(30);
  EXPECT_TRUE(landing->ActiveSelf());
  EXPECT_NEAR(glm::distance(Seen(), glm::vec3(0, 0.2f, 0)), 0, 1e-5f);
  EXPECT_EQ(drawn->GetTransform().LocalScale(), glm::vec3(1));
}

// Handed on by the way (a carrot that the hare takes and tosses into the fridge), a thing that
// jumps flies to the given pose, is held there for the given time at its size, and only then
// flies on to its place; the jump after that goes straight.
TEST_F(SettleAfterJumpTest, GoesByWayOfAHoldWhenAsked) {
  const glm::quat held = glm::angleAxis(glm::radians(80.0f), glm::vec3(0, 0, 1));
  settle->NextJumpVia({1, 1, 0}, held, 0.5f);
  thing->GetTransform().SetPosition({3, 0, 0});
  driver.Frames(35);  // the first leg and a little of the hold
  EXPECT_TRUE(settle->Flying());
  EXPECT_NEAR(glm::distance(Seen(), glm::vec3(1, 1, 0)), 0, 1e-5f);
  EXPECT_NEAR(glm::abs(glm::dot(drawn->GetTransform().Rotation(), held)), 1, 1e-4f);
  driver.Frames(20);  // still within the hold
  EXPECT_NEAR(glm::distance(Seen(), glm::vec3(1, 1, 0)), 0, 1e-5f);
  driver.Frames(40);  // the hold ends and the second leg lands
  EXPECT_FALSE(settle->Flying());
  EXPECT_NEAR(glm::distance(Seen(), glm::vec3(3, 0.2f, 0)), 0, 1e-5f);
  thing->GetTransform().SetPosition({0, 0, 0});
  driver.Frames(32);
  EXPECT_FALSE(settle->Flying()) << "only the next jump goes by way of the hold";
  EXPECT_NEAR(glm::distance(Seen(), glm::vec3(0, 0.2f, 0)), 0, 1e-5f);
}

}  // namespace
}  // namespace engine
