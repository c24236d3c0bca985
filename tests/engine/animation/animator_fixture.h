#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine::testing {

// Receives animation events and writes them down as "Name" or "Name:arg".
class EventLog : public Component {
 public:
  std::vector<std::string> calls;
  Animator* animator = nullptr;
  float speed_on_slow = -1;  // what Slow sets the animator's speed to
  void Step() { calls.push_back("Step"); }
  void Hit(float at) { calls.push_back("Hit:" + std::to_string(static_cast<int>(at))); }
  void End() { calls.push_back("End"); }
  void Slow() {
    calls.push_back("Slow");
    if (animator) animator->SetSpeed(speed_on_slow);
  }
  void Leave() {
    calls.push_back("Leave");
    if (animator) animator->Play("B");
  }

  template <class D>
  static void Describe(D& d) {
    d.Method("Step", &EventLog::Step);
    d.Method("Hit", &EventLog::Hit);
    d.Method("End", &EventLog::End);
    d.Method("Slow", &EventLog::Slow);
    d.Method("Leave", &EventLog::Leave);
  }
};

// An object with an animator and an event log, stepped frame by frame with chosen deltas.
class AnimatorFixture : public ::testing::Test {
 public:
  void SetUp() override {
    ResetProcessState();
    ComponentRegistry::Get().Reset();
    ComponentRegistry::Get().Register<EventLog>("EventLog");
    World::Get().CreateScene("Test");
    real_ = 0;
    Time::BeginFrame(0);  // so that the first frame has its full delta
    errors_listener_ = Log::AddListener([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) logged_errors.emplace_back(line);
    });
  }
  void TearDown() override {
    ComponentRegistry::Get().Reset();
    ResetProcessState();
  }

  // An animator on a new object named Hero, with a child Hero/Arm.
  Animator& Make(const std::string& controller_yaml) {
    hero = Object::Create("Hero");
    arm = Object::Create("Arm");
    arm->SetParent(hero);
    log = hero->AddComponent<EventLog>();
    animator = hero->AddComponent<Animator>();
    log->animator = animator;
    std::vector<SceneError> errors;
    auto c = AnimatorController::Parse("test.yaml", controller_yaml, errors);
    EXPECT_TRUE(c) << (errors.empty() ? "" : errors[0].Text());
    animator->SetController(c);
    return *animator;
  }

  // One frame of the given real seconds.
  void Frame(double seconds) {
    real_ += seconds;
    Time::BeginFrame(real_);
    World::Get().RunStarts();
    AnimationSystem::Get().Step();
  }
  void Frames(int n, double seconds) {
    for (int i = 0; i < n; ++i) Frame(seconds);
  }
  std::vector<std::string> TakeCalls() { return std::exchange(log->calls, {}); }

  // While a curve moves Hero/Arm/Hand off y 0, it writes to whatever that path names now: the hand
  // renamed or moved out of the arm is left alone, a new hand in its place takes the curve, and
  // the old one takes it back once the new one is gone. Leaves `hand` back in the arm.
  void ExpectCurveFollowsItsPath(Object* hero_object, Object* arm_object, Object* hand) {
    const auto moved_then_reset = [&](Object* o) {
      o->GetTransform().SetLocalPosition({0, 0, 0});
      Frame(0.1);
      return o->GetTransform().LocalPosition().y != 0;
    };
    hand->SetName("Paw");
    EXPECT_FALSE(moved_then_reset(hand)) << "renamed";
    hand->SetName("Hand");
    EXPECT_TRUE(moved_then_reset(hand));
    hand->SetParent(hero_object);
    EXPECT_FALSE(moved_then_reset(hand)) << "moved out of the arm";

    Object* other = Object::Create("Hand");
    other->SetParent(arm_object);
    EXPECT_TRUE(moved_then_reset(other)) << "a new hand in its place";
    World::Get().Destroy(*other);
    World::Get().FlushDestroyed();
    hand->SetParent(arm_object);
    EXPECT_TRUE(moved_then_reset(hand)) << "back after the other one went";
  }

  Object* hero = nullptr;
  Object* arm = nullptr;
  EventLog* log = nullptr;
  Animator* animator = nullptr;
  std::vector<std::string> logged_errors;

 private:
  double real_ = 0;
  int errors_listener_ = 0;
};

}  // namespace engine::testing
