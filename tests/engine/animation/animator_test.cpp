/*
 * Drives an animator on an object named Hero frame by frame and checks which state it is in, which
 * events were called and what its curves wrote. The tests build a controller from YAML text,
 * mostly through Controller and the fixture's Make, then step time with Frame, so the expected
 * numbers follow from the sum of the steps. Where cases must not affect each other, the loop calls
 * TearDown and SetUp itself. The registries of behaviours and properties are reset by the tests
 * that fill them.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/core/rotation.h"

#include <functional>

#include "animator_fixture.h"
#include "engine/animation/animatable_property.h"

namespace engine::testing {
namespace {

using Calls = std::vector<std::string>;

// A: a one-shot second with events at its start, middle and end. B: a looping second.
std::string Controller(const std::string& transitions, const std::string& extra_states = "") {
  // Both arguments are pasted in as YAML text, so they bring their own indent and line ends, and a
  // lone "[]" line stands for no transitions. Clip a holds x at 0 and clip b at 10, so the hero's
  // x shows how far a fade from A to B has come.
  return R"(parameters:
  - {name: Go, type: trigger}
  - {name: Ready, type: bool}
  - {name: Mood, type: float}
  - {name: Count, type: int}
clips:
  a:
    length: 1
    curves: [{property: position.x, keys: [[0, 0], [1, 0]]}]
    events: [{time: 0, method: Step}, {time: 0.5, method: Hit, arg: 5}, {time: 1, method: End}]
  b:
    length: 1
    loop: true
    curves: [{property: position.x, keys: [[0, 10], [1, 10]]}]
    events: [{time: 0.25, method: Hit, arg: 2}]
  tiny: {length: 0.02, loop: true, events: [{time: 0.005, method: Step}]}
  burst: {length: 0.05, events: [{time: 0.01, method: Hit, arg: 1}, {time: 0.02, method: Hit, arg: 2},
                                 {time: 0.03, method: Hit, arg: 3}]}
  slow: {length: 1, events: [{time: 0.25, method: Slow}, {time: 0.28, method: Step}, {time: 1, method: End}]}
  leave: {length: 1, events: [{time: 0.5, method: Leave}, {time: 0.7, method: End}]}
default: A
states:
  - {name: A, clip: a}
  - {name: B, clip: b}
  - {name: C, clip: b}
  - {name: Tiny, clip: tiny}
  - {name: Burst, clip: burst}
  - {name: Slowing, clip: slow}
  - {name: Leaving, clip: leave}
)" + extra_states +
         "transitions:\n" + transitions;
}

using AnimatorTest = AnimatorFixture;

TEST_F(AnimatorTest, TransitionsTakeTheirConditions) {
  struct Case {
    const char* name;
    const char* transitions;
    std::function<void(AnimatorTest&)> drive;
    const char* expected;
  } cases[] = {
      {"at the clip's end", "  - {from: A, to: B, exit_time: 1}\n",
       [](AnimatorTest& t) {
         t.Frames(9, 0.1);
         EXPECT_EQ(t.animator->CurrentState().name, "A");
         t.Frame(0.1);
       },
       "B"},
      {"by trigger", "  - {from: A, to: B, trigger: Go}\n",
       [](AnimatorTest& t) {
         t.Frames(3, 0.1);
         EXPECT_EQ(t.animator->CurrentState().name, "A");
         t.animator->SetTrigger("Go");
         t.Frame(0.1);
       },
       "B"},
      {"trigger waits for the end", "  - {from: A, to: B, trigger: Go, exit_time: 1}\n",
       [](AnimatorTest& t) {
         t.animator->SetTrigger("Go");
         t.Frames(9, 0.1);
         EXPECT_EQ(t.animator->CurrentState().name, "A");
         t.Frame(0.1);
       },
       "B"},
      {"end waits for the trigger on a held clip", "  - {from: A, to: B, trigger: Go, exit_time: 1}\n",
       [](AnimatorTest& t) {
         // A does not loop: after one second it is held at its end, and the exit time stays met
         // until the trigger comes.
         t.Frames(20, 0.1);
         EXPECT_EQ(t.animator->CurrentState().name, "A");
         t.animator->SetTrigger("Go");
         t.Frame(0.1);
       },
       "B"},
      {"from any state", "  - {from: any, to: C, when: [{parameter: Ready, value: true}]}\n",
       [](AnimatorTest& t) {
         t.Frame(0.1);
         t.animator->SetBool("Ready", true);
         t.Frames(3, 0.1);  // and no re-entering C from C
         EXPECT_LT(t.animator->CurrentState().normalised_time, 0.35);
       },
       "C"},
      {"a latched trigger is consumed once",
       "  - {from: A, to: B, trigger: Go}\n  - {from: B, to: A, trigger: Go}\n",
       [](AnimatorTest& t) {
         // The first transition uses the trigger up; if it stayed set, B would go back to A on the
         // next frame.
         t.animator->SetTrigger("Go");
         t.Frames(3, 0.1);
       },
       "B"},
      {"a reset trigger does nothing", "  - {from: A, to: B, trigger: Go}\n",
       [](AnimatorTest& t) {
         t.animator->SetTrigger("Go");
         t.animator->ResetTrigger("Go");
         t.Frames(3, 0.1);
       },
       "A"},
      {"float and int tests",
       "  - {from: A, to: B, when: [{parameter: Mood, op: \">\", value: 0.5}, {parameter: Count, op: \"==\", "
       "value: 2}]}\n",
       [](AnimatorTest& t) {
         // Mood passes with 0.7 against 0.5, but both tests of the transition must hold, and Count
         // is not yet 2.
         t.animator->SetFloat("Mood", 0.7f);
         t.Frame(0.1);
         EXPECT_EQ(t.animator->CurrentState().name, "A");
         t.animator->SetInteger("Count", 2);
         t.Frame(0.1);
       },
       "B"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // gtest calls these once around the whole test, so the loop repeats them to give each case its
    // own world and clock.
    TearDown();
    SetUp();
    Make(Controller(c.transitions));
    c.drive(*this);
    EXPECT_EQ(animator->CurrentState().name, c.expected);
  }
}

// Events at the very start and end of a clip count too. Tiny is 0.02 long with its event at 0.005,
// so 0.1 seconds hold five passes and five calls, whether they come as one frame or as ten. B
// passes 0.25 three times in three seconds.
TEST_F(AnimatorTest, EventsFireOncePerPassInOrderAndAtTheEnd) {
  struct Case {
    const char* state;
    std::vector<double> frames;
    Calls expected;
  } cases[] = {
      {"A", std::vector<double>(15, 0.1), {"Step", "Hit:5", "End"}},  // held after the end: no repeats
      {"A", {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}, {"Step", "Hit:5", "End"}},
      {"Burst", {0.1}, {"Hit:1", "Hit:2", "Hit:3"}},              // one long frame over every event
      {"Tiny", {0.1}, Calls(5, "Step")},                          // one frame wraps five loops
      {"Tiny", std::vector<double>(10, 0.01), Calls(5, "Step")},  // and frame by frame the same count
      {"B", std::vector<double>(30, 0.1), {"Hit:2", "Hit:2", "Hit:2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    TearDown();
    SetUp();
    Make(Controller("  []\n"));
    animator->Play(c.state);
    for (double f : c.frames) Frame(f);
    EXPECT_EQ(log->calls, c.expected);
    EXPECT_TRUE(logged_errors.empty());
  }
}

TEST_F(AnimatorTest, NoEventOfAStateAlreadyLeft) {
  // Left by a trigger mid-clip, with and without a fade, and by Play from inside its own event.
  for (const char* fade : {"0", "0.5"}) {
    TearDown();
    SetUp();
    Make(Controller(std::string("  - {from: A, to: C, trigger: Go, fade: ") + fade + "}\n"));
    Frames(3, 0.1);
    animator->SetTrigger("Go");
    // C plays clip b, so two seconds bring Hit:2 at 0.25 and 1.25. Hit:5 and End of A stay silent,
    // even while the half-second fade still blends A in.
    Frames(20, 0.1);
    EXPECT_EQ(log->calls, (Calls{"Step", "Hit:2", "Hit:2"})) << fade;
  }
  TearDown();
  SetUp();
  Make(Controller("  []\n"));
  animator->Play("Leaving");
  // Leave calls Play("B") at 0.5, so End at 0.7 is not reached, and the half second left takes B
  // past its event at 0.25.
  Frames(10, 0.1);
  EXPECT_EQ(log->calls, (Calls{"Leave", "Hit:2"}));
  EXPECT_EQ(animator->CurrentState().name, "B");
}

TEST_F(AnimatorTest, SpeedZeroHoldsAndFiringResumes) {
  Make(Controller("  []\n"));
  Frames(4, 0.1);
  animator->SetSpeed(0);
  Frames(10, 0.1);
  EXPECT_NEAR(animator->CurrentState().normalised_time, 0.4, 1e-5);
  EXPECT_EQ(TakeCalls(), Calls{"Step"});
  animator->SetSpeed(1);
  // The clip goes on from 0.4, so six frames pass 0.5 and reach 1; Step at 0 belongs to the part
  // already played.
  Frames(6, 0.1);
  EXPECT_EQ(TakeCalls(), (Calls{"Hit:5", "End"}));
}

TEST_F(AnimatorTest, SpeedSetInsideAnEventNeitherRefiresNorLosesEvents) {
  for (float speed_in_event : {0.f, 0.5f, 3.f}) {
    TearDown();
    SetUp();
    Make(Controller("  []\n"));
    log->speed_on_slow = speed_in_event;
    animator->Play("Slowing");
    Frames(2, 0.1);
    Frame(0.1);  // over both 0.25 and 0.28 in one frame
    // The frame goes from 0.2 to 0.3, and Slow changes the speed at 0.25. Step at 0.28 still
    // belongs to that frame, so it fires now, even at speed 0, and not again later.
    EXPECT_EQ(TakeCalls(), (Calls{"Slow", "Step"})) << speed_in_event;
    // Three frames at the new speed leave the clip at 0.3 for speed 0, at 0.45 for 0.5, and at its
    // end for 3. Ten more at speed 1 finish the slower ones, so End comes exactly once in each
    // case.
    Frames(3, 0.1);
    animator->SetSpeed(1);
    Frames(10, 0.1);
    EXPECT_EQ(TakeCalls(), Calls{"End"}) << speed_in_event;
  }
}

// The counts are static because the registry makes the behaviour from its name and the test holds
// no instance to ask. They outlive a test, so they are set to zero before use.
class CountEnters : public StateBehaviour {
 public:
  static inline int enters = 0, exits = 0;
  void OnStateEnter(Animator&) override { ++enters; }
  void OnStateExit(Animator&) override { ++exits; }
};

TEST_F(AnimatorTest, PlayGoesOnRestartsOrSilentlyReplacesTheDefault) {
  // The name has to be registered before Make, since parsing refuses a behaviour it does not know.
  StateBehaviours::Get().Register<CountEnters>("CountEnters");
  CountEnters::enters = CountEnters::exits = 0;
  std::string extra = "  - {name: Counted, clip: a, behaviours: [CountEnters]}\n";
  Make(Controller("  []\n", extra) + "");
  // Before the first update: the default state's start event and enter never happen.
  animator->Play("Counted");
  animator->Play("B");
  Frames(5, 0.1);
  EXPECT_EQ(TakeCalls(), Calls{"Hit:2"});
  EXPECT_EQ(CountEnters::enters, 0);

  animator->Play("Counted");
  Frames(5, 0.1);
  animator->Play("Counted");  // goes on
  EXPECT_NEAR(animator->CurrentState().normalised_time, 0.5, 1e-5);
  Frames(5, 0.1);
  EXPECT_EQ(TakeCalls(), (Calls{"Step", "Hit:5", "End"}));
  animator->Play("Counted", true);
  // The restart sets the time back at once, but Step at 0 waits for the next frame.
  EXPECT_EQ(animator->CurrentState().normalised_time, 0);
  Frame(0.1);
  EXPECT_EQ(TakeCalls(), Calls{"Step"});
  // The first Play that lasted and the restart each entered the state, and the restart also left
  // it once. The Play that went on counts as neither.
  EXPECT_EQ(CountEnters::enters, 2);
  EXPECT_EQ(CountEnters::exits, 1);
  StateBehaviours::Get().Reset();
}

TEST_F(AnimatorTest, DisabledWritesAndFiresNothing) {
  Make(Controller("  []\n"));
  animator->Play("B");
  animator->SetEnabled(false);
  hero->GetTransform().SetLocalPosition({1, 2, 3});
  Frames(10, 0.1);
  EXPECT_EQ(hero->GetTransform().LocalPosition().x, 1);
  EXPECT_TRUE(log->calls.empty());
  animator->SetEnabled(true);
  Frames(3, 0.1);
  EXPECT_EQ(hero->GetTransform().LocalPosition().x, 10);
  EXPECT_EQ(log->calls, Calls{"Hit:2"});
}

TEST_F(AnimatorTest, RealTimeModeRunsWhileTimeStandsStill) {
  for (bool real_time : {false, true}) {
    TearDown();
    SetUp();
    Make(Controller("  []\n"));
    animator->real_time = real_time;
    // Frames still bring 0.1 real seconds each while scaled time stands still, so only the
    // real_time animator moves, to 0.5 after five frames.
    Time::SetScale(0);
    Frames(5, 0.1);
    EXPECT_NEAR(animator->CurrentState().normalised_time, real_time ? 0.5 : 0, 1e-5);
  }
}

TEST_F(AnimatorTest, CrossFadeBlendsTheTwoClips) {
  Make(Controller("  - {from: A, to: B, trigger: Go, fade: 0.4}\n"));
  Frame(0.1);
  EXPECT_EQ(hero->GetTransform().LocalPosition().x, 0);
  animator->SetTrigger("Go");
  Frame(0.1);  // the fade starts: nothing of B yet
  EXPECT_TRUE(animator->IsInTransition());
  Frame(0.1);
  // One frame of 0.1 into a fade of 0.4 gives B a quarter: 0.75 * 0 + 0.25 * 10 = 2.5.
  EXPECT_NEAR(hero->GetTransform().LocalPosition().x, 2.5, 1e-4);
  Frame(0.1);
  EXPECT_NEAR(hero->GetTransform().LocalPosition().x, 5, 1e-4);
  Frames(2, 0.1);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_NEAR(hero->GetTransform().LocalPosition().x, 10, 1e-4);
}

TEST_F(AnimatorTest, ACrossFadeTurnsTheShortWayRound) {
  Make(R"(parameters:
  - {name: Go, type: trigger}
clips:
  left: {length: 1, loop: true, curves: [{property: euler.y, keys: [[0, 350], [1, 350]]}]}
  right: {length: 1, loop: true, curves: [{property: euler.y, keys: [[0, -10], [1, -10]]}]}
default: Left
states:
  - {name: Left, clip: left}
  - {name: Right, clip: right}
transitions:
  - {from: Left, to: Right, trigger: Go, fade: 0.4}
)");
  Frame(0.1);
  animator->SetTrigger("Go");
  Frames(3, 0.1);  // halfway through the fade: 350 and -10 are one turn, so never 170
  const float y = hero->GetTransform().LocalEuler().y;
  EXPECT_LT(std::abs(DeltaAngle(y, 350)), 1) << y;
}

class SceneLook : public Component {
 public:
  float lamp_intensity = 0;
  Color color;
};

TEST_F(AnimatorTest, BindingsMoveTransformsSwitchActivityAndReachComponents) {
  AnimatableProperties::Get().Register("SceneLook.lamp_intensity", &SceneLook::lamp_intensity);
  // A pointer to member cannot reach into color, so this form takes a function that returns a
  // reference to the float.
  AnimatableProperties::Get().Register<SceneLook>("SceneLook.color.r",
                                                  [](SceneLook& s) -> float& { return s.color.r; });
  std::string text = R"(clips:
  wave:
    length: 1
    curves:
      - {path: Arm, property: euler.z, keys: [[0, 0], [1, 90]]}
      - {path: Arm, property: scale.y, keys: [[0, 1], [1, 3]]}
      - {path: Arm, property: active, keys: [[0, 1], [0.5, 0]]}
      - {property: SceneLook.lamp_intensity, keys: [[0, 0], [1, 2]]}
      - {property: SceneLook.color.r, keys: [[0, 1], [1, 0]]}
  move:
    length: 1
    curves: [{property: position.x, keys: [[0, 0], [1, 0]]}]
  blend_far:
    length: 1
    curves: [{property: position.x, keys: [[0, 10], [1, 10]]}]
parameters: [{name: Mood, type: float}]
states:
  - {name: Wave, clip: wave}
  - {name: Move, blend: {parameter: Mood, clips: [{clip: move, at: 0}, {clip: blend_far, at: 1}]}}
)";
  // Make is not used here, because the hero needs a SceneLook as well; log therefore stays null in
  // this test.
  hero = Object::Create("Hero");
  arm = Object::Create("Arm");
  arm->SetParent(hero);
  auto* look = hero->AddComponent<SceneLook>();
  animator = hero->AddComponent<Animator>();
  std::vector<SceneError> errors;
  animator->SetController(AnimatorController::Parse("wave.yaml", text, errors));
  ASSERT_TRUE(animator->Controller()) << errors[0].Text();
  Frames(4, 0.1);
  EXPECT_NEAR(arm->GetTransform().LocalEuler().z, 36, 1e-3);
  EXPECT_TRUE(arm->ActiveSelf());
  Frames(6, 0.1);
  // Arm is switched off on the way, yet its turn and scale still reach their last keys.
  EXPECT_NEAR(arm->GetTransform().LocalEuler().z, 90, 1e-3);
  EXPECT_NEAR(arm->GetTransform().LocalScale().y, 3, 1e-4);
  EXPECT_FALSE(arm->ActiveSelf());
  EXPECT_NEAR(look->lamp_intensity, 2, 1e-4);
  EXPECT_NEAR(look->color.r, 0, 1e-4);

  animator->SetFloat("Mood", 0.3f);
  animator->Play("Move");
  Frame(0.1);
  // Mood 0.3 lies between the clips placed at 0 and 1, so they weigh 0.7 and 0.3: 0.7 * 0 + 0.3 *
  // 10 = 3.
  EXPECT_NEAR(hero->GetTransform().LocalPosition().x, 3, 1e-4);
  AnimatableProperties::Get().Reset();
}

// A curve writes to whatever its path names now: a bone renamed, moved away or destroyed is left
// alone, and one put in its place takes the curve.
TEST_F(AnimatorTest, CurvesFollowTheirPathsAsTheTreeChanges) {
  Make(R"(clips:
  lift:
    length: 1
    loop: true
    curves: [{path: Arm/Hand, property: position.y, keys: [[0, 2], [1, 2]]}]
states: [{name: Lift, clip: lift}]
)");
  // The hand is made after the controller was set, so the path named nothing then and has to be
  // found when a frame runs.
  Object* hand = Object::Create("Hand");
  hand->SetParent(arm);
  Frame(0.1);
  EXPECT_FLOAT_EQ(hand->GetTransform().LocalPosition().y, 2);

  ExpectCurveFollowsItsPath(hero, arm, hand);
}

// A relative curve moves a prop from wherever the code put it just before its state began: a carrot
// set down in two places falls the same 0.75 from each, stays down while the state holds its end,
// and is the code's to move again once the state it goes on to no longer writes it.
TEST_F(AnimatorTest, RelativeCurvesMoveFromWhereTheStateBegan) {
  Make(R"(clips:
  fall:
    length: 1
    curves:
      - {property: position.y, relative: true, keys: [[0, 0], [0.5, -0.75], [1, -0.75]]}
      - {property: euler.z, relative: true, keys: [[0, 0], [1, 90]]}
  rest: {length: 1, loop: true}
default: Rest
states:
  - {name: Rest, clip: rest}
  - {name: Fall, clip: fall}
transitions:
  - {from: Fall, to: Rest, exit_time: 1}
)");
  Frame(0.1);
  struct Case {
    glm::vec3 put;
    float turned;
  };
  for (const Case& c : {Case{{1, 2, 3}, 0}, Case{{-2, 1.5f, 0}, 350}}) {
    SCOPED_TRACE(c.put.x);
    hero->GetTransform().SetLocalPosition(c.put);
    hero->GetTransform().SetLocalEuler({0, 0, c.turned});
    animator->Play("Fall");
    Frames(6, 0.1);
    EXPECT_NEAR(hero->GetTransform().LocalPosition().y, c.put.y - 0.75f, 1e-4);
    EXPECT_NEAR(hero->GetTransform().LocalPosition().x, c.put.x, 1e-6);
    // After 0.6 seconds the turn is 0.6 * 90 = 54. From 350 that makes 404, the same angle as 44,
    // so the two are compared round the circle.
    EXPECT_NEAR(DeltaAngle(hero->GetTransform().LocalEuler().z, c.turned + 54), 0, 1e-2);
    // Five more frames pass the end of Fall at 1, and the exit time leads to Rest, which has no
    // curves and so leaves the position set next alone.
    Frames(5, 0.1);
    EXPECT_EQ(animator->CurrentState().name, "Rest");
    hero->GetTransform().SetLocalPosition({0, 0, 0});
    Frame(0.1);
    EXPECT_EQ(hero->GetTransform().LocalPosition(), glm::vec3(0));
  }
}

}  // namespace
}  // namespace engine::testing
