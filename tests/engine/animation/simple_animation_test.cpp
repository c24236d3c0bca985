/*
 * Plays short clips on objects through the Animation component, steps the fixture's frames by 0.1
 * s and reads back the local position that the curves wrote and the events that EventLog
 * collected. Most clips are parsed from YAML text inside the tests and handed to Play, or put in
 * ClipLibrary and named by path. The scene data test runs no frame: it builds a scene from text
 * and reads the components' fields.
 */
#include "engine/animation/simple_animation.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "animator_fixture.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"

namespace engine::testing {
namespace {

using SimpleAnimationTest = AnimatorFixture;

TEST_F(SimpleAnimationTest, PlaysOnceLoopingOrBackAndForth) {
  std::vector<SceneError> errors;
  auto clip = AnimationClip::Parse("slide.yaml",
                                   "length: 1\n"
                                   "curves: [{property: position.x, keys: [{time: 0, value: 0, out: 1}, "
                                   "{time: 1, value: 1, in: 1}]}]\n"
                                   "events: [{time: 1, method: End}]\n",
                                   errors);
  ASSERT_TRUE(clip) << errors[0].Text();
  // The curve is the straight line x = time, so x shows the place within the clip. Looping for 13
  // frames is 1.3 s, which wraps to 0.3 after one End; 25 frames give 0.5 after two. Going back
  // and forth, 1.3 s is 0.3 past the turn, so x is 1 - 0.3 = 0.7. Played once, 1.5 s holds at 1.
  struct Case {
    PlayMode mode;
    int frames;  // of 0.1 s
    float x;
    bool playing;
    size_t ends;
  } cases[] = {
      {PlayMode::Once, 5, 0.5f, true, 0},      {PlayMode::Once, 15, 1, false, 1},
      {PlayMode::Loop, 13, 0.3f, true, 1},     {PlayMode::Loop, 25, 0.5f, true, 2},
      {PlayMode::PingPong, 13, 0.7f, true, 1},
  };
  for (const auto& c : cases) {
    // gtest has already run SetUp for the test and runs TearDown after it, so this order keeps the
    // calls paired while each case gets its own fresh start.
    TearDown();
    SetUp();
    Object* hero = Object::Create("Hero");
    auto* events = hero->AddComponent<EventLog>();
    auto* animation = hero->AddComponent<Animation>();
    animation->Play(clip, c.mode);
    Frames(c.frames, 0.1);
    SCOPED_TRACE(c.frames);
    EXPECT_NEAR(hero->GetTransform().LocalPosition().x, c.x, 1e-4);
    EXPECT_EQ(animation->IsPlaying(), c.playing);
    EXPECT_EQ(events->calls.size(), c.ends);
    animation->Stop();
    Frame(0.1);
    EXPECT_NEAR(hero->GetTransform().LocalPosition().x, c.x, 1e-4);  // a stopped clip writes nothing
    EXPECT_FALSE(animation->IsPlaying());
  }
}

TEST_F(SimpleAnimationTest, AClipStartedPartWaySkipsTheEventsBeforeThatTime) {
  std::vector<SceneError> errors;
  auto clip = AnimationClip::Parse("slide.yaml",
                                   "length: 1\n"
                                   "curves: [{property: position.x, keys: [{time: 0, value: 0, out: 1}, "
                                   "{time: 1, value: 1, in: 1}]}]\n"
                                   "events: [{time: 0.2, method: Step}, {time: 0.8, method: End}]\n",
                                   errors);
  ASSERT_TRUE(clip) << errors[0].Text();
  // From 0.5, half a second of play reaches 1.0: End at 0.8 is passed, and Step does not come
  // round again until 0.2 of the next pass. From 7, the clip stands at 1.0, so a tenth later x is
  // 0.1, and half a second later only Step has been called.
  struct Case {
    double at;
    float x_after_a_tenth;
    std::vector<std::string> calls_after_half_a_second;
  } cases[] = {
      {0.5, 0.6f, {"End"}},
      {0, 0.1f, {"Step"}},
      {7, 0.1f, {"Step"}},  // past its length: it stands at the end of its first pass, then loops on
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    SCOPED_TRACE(c.at);
    Object* hero = Object::Create("Hero");
    auto* events = hero->AddComponent<EventLog>();
    auto* animation = hero->AddComponent<Animation>();
    animation->Play(clip, PlayMode::Loop);
    // Set before the first frame, so that frame already counts from here: 0.5 and a frame of 0.1
    // give x = 0.6.
    animation->StartAt(c.at);
    Frame(0.1);
    EXPECT_NEAR(hero->GetTransform().LocalPosition().x, c.x_after_a_tenth, 1e-4);
    Frames(4, 0.1);
    EXPECT_EQ(events->calls, c.calls_after_half_a_second);
  }
}

// The clip player keeps where its curves write only while the tree keeps its shape: a bone renamed,
// moved away or destroyed is left alone, one put in its place takes the curve, and a new clip
// writes by its own paths.
TEST_F(SimpleAnimationTest, CurvesFollowTheirPathsAsTheTreeChangesAndTheClip) {
  std::vector<SceneError> errors;
  // Both keys hold the same height, so the expected y does not depend on how far the clip has
  // played. The doubled braces are fmt's way to write a single one.
  const auto lift = [&](const char* path, float y) {
    auto clip = AnimationClip::Parse(
        "lift.yaml",
        fmt::format("length: 1\ncurves: [{{path: {}, property: position.y, keys: [[0, {}], [1, {}]]}}]\n",
                    path, y, y),
        errors);
    // An ASSERT would not compile here, as it returns nothing from a lambda that must return the
    // clip.
    EXPECT_TRUE(clip) << (errors.empty() ? "" : errors[0].Text());
    return clip;
  };
  Object* hero = Object::Create("Hero");
  Object* arm = Object::Create("Arm");
  arm->SetParent(hero);
  Object* hand = Object::Create("Hand");
  hand->SetParent(arm);
  auto* animation = hero->AddComponent<Animation>();
  animation->Play(lift("Arm/Hand", 2), PlayMode::Loop);
  Frame(0.1);
  EXPECT_FLOAT_EQ(hand->GetTransform().LocalPosition().y, 2);

  ExpectCurveFollowsItsPath(hero, arm, hand);

  animation->Play(lift("Arm", 3), PlayMode::Loop);
  // Clears the height the first clip left behind: if the player still wrote to its old target, the
  // hand would be back at 2 after the frame.
  hand->GetTransform().SetLocalPosition({0, 0, 0});
  Frame(0.1);
  EXPECT_FLOAT_EQ(arm->GetTransform().LocalPosition().y, 3) << "the new clip's own path";
  EXPECT_FLOAT_EQ(hand->GetTransform().LocalPosition().y, 0);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(SimpleAnimationTest, SceneDataSetsTheAnimatorsAndClipPlayersFields) {
  // The scene text names its components, so both types are registered under those names before
  // Build reads it.
  ComponentRegistry::Get().Register<Animator>("Animator");
  ComponentRegistry::Get().Register<Animation>("Animation");
  Scene* scene = World::Get().CreateScene("Room", 0, false);
  std::vector<SceneError> errors;
  ASSERT_TRUE(SceneFile::Build("room.yaml",
                               "objects:\n  - name: Bunny\n    components:\n"
                               "      - Animator: {controller: bunny.yaml, speed: 2, real_time: true}\n"
                               "      - Animation: {clip: hop.yaml, mode: PingPong}\n",
                               *scene, errors))
      << errors[0].Text();
  Object* bunny = scene->FindRoot("Bunny");
  auto* animator = bunny->GetComponent<Animator>();
  EXPECT_EQ(animator->controller_path, "bunny.yaml");
  EXPECT_EQ(animator->Speed(), 2);
  EXPECT_TRUE(animator->real_time);
  EXPECT_EQ(bunny->GetComponent<Animation>()->mode, PlayMode::PingPong);
}

TEST_F(SimpleAnimationTest, AClipLeftForItsScriptWaitsForItsPlay) {
  std::vector<SceneError> errors;
  auto clip = AnimationClip::Parse(
      "hop.yaml", "length: 1\ncurves: [{property: position.y, keys: [[0, 0], [1, 1]]}]\n", errors);
  ASSERT_TRUE(clip) << errors[0].Text();
  ClipLibrary::Get().Add("hop.yaml", clip);
  for (bool autoplay : {true, false}) {
    SCOPED_TRACE(autoplay);
    Object* bunny = Object::Create("Bunny");
    auto* animation = bunny->AddComponent<Animation>();
    animation->clip = "hop.yaml";
    animation->mode = PlayMode::Loop;
    animation->autoplay = autoplay;
    Frames(5, 0.1);
    EXPECT_EQ(animation->IsPlaying(), autoplay);
    // The tolerance of 0.11 accepts both 0.4 and 0.5, so it does not matter whether the first of
    // the five frames already moves the clip. Without autoplay, y has to stay near 0.
    EXPECT_NEAR(bunny->GetTransform().LocalPosition().y, autoplay ? 0.4f : 0, 0.11);
    animation->Play(animation->clip, PlayMode::Loop);  // as a script starts it
    EXPECT_TRUE(animation->IsPlaying());
  }
}

}  // namespace
}  // namespace engine::testing
