/*
 * Checks how a scene manager sets itself up, passes on the control state and answers the back key,
 * then how long the waits for a sound and for an animation hold. Small components defined here
 * count the set-up calls and record the control state. The waits are polled by hand through
 * `FramesWaited`, which steps one frame each time a wait asks to go on, so durations are compared
 * as frame counts.
 */
#include "game/core/game_scene_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/sound/audio_clip.h"
#include "framework/scenes/scene_loader_base.h"
#include "game/core/game_waits.h"
#include "game/touch_stage.h"

namespace engine {
namespace {

class Story : public GameSceneManager {
 public:
  int set_up = 0;
  // Gives the tests a public way to send the control state.
  void Open() { UpdateControllState(true); }

 protected:
  void AwakeInit() override { ++set_up; }
};

class Prop : public Component {
 public:
  bool control = false;
  void OnControl(bool enabled) { control = enabled; }
};

TEST(GameSceneManagerTest, TheSetUpRunsOnceAndTheControlStateReachesOnlyLivingProps) {
  testing::TouchStage stage;
  Story* story = Object::Create("Story")->AddComponent<Story>();
  EXPECT_EQ(story->set_up, 1);
  Prop* prop = Object::Create("Cup")->AddComponent<Prop>();
  Object* gone = Object::Create("Gone");
  GameSceneManager::ControlStateUpdated().Add(prop, &Prop::OnControl);
  GameSceneManager::ControlStateUpdated().Add(gone->AddComponent<Prop>(), &Prop::OnControl);
  // This listener is destroyed without being removed from the event. The send below has to pass it
  // over, and the count of 1 shows that its entry is gone.
  World::Get().Destroy(*gone);
  stage.driver.Frame();
  story->Open();
  EXPECT_TRUE(prop->control);
  EXPECT_EQ(GameSceneManager::ControlStateUpdated().Count(), 1u);
}

TEST(GameSceneManagerTest, TheBackKeyAsksForTheMap) {
  testing::TouchStage stage;
  Object::Create("Story")->AddComponent<Story>();
  stage.driver.Frame();
  stage.Key(platform::Key::Back);
  EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "SceneLocations");
}

// Frames until the wait lets go, up to a limit.
int FramesWaited(testing::TouchStage& stage, CustomWait& wait, int limit = 600) {
  int frames = 0;
  // The limit turns a wait that never lets go into a failed check: 600 frames is far above the
  // largest count expected here.
  while (wait.KeepWaiting() && frames < limit) {
    stage.driver.Frame();
    ++frames;
  }
  return frames;
}

TEST(GameWaitsTest, ASoundWaitLastsWhileItsClipPlaysAndEndsWithItsSource) {
  testing::TouchStage stage;
  // Counted per channel, so the sample buffer below is this many times the number of channels.
  const size_t half_second = AudioClip::kSampleRate / 2;
  const AudioClip clip =
      *AudioClip::FromSamples("hum", std::vector<float>(half_second * AudioClip::kChannels, 0.25f));
  struct Case {
    const char* name;
    bool play;
    bool stop_after_a_tenth;
    // Bounds at 60 frames a second: the half-second clip takes 30 frames, with 2 either way
    // allowed.
    int min_frames, max_frames;
  };
  const Case cases[] = {
      {"played to its end", true, false, 28, 32},
      {"stopped early", true, true, 6, 7},
      {"never started", false, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* source = Object::Create("Radio")->AddComponent<AudioSource>();
    source->SetClip(clip);
    if (c.play) source->Play();
    WaitForEndAudio wait(source);
    int frames = 0;
    if (c.stop_after_a_tenth) {
      stage.driver.Frames(6);
      source->Stop();
      // The six frames before the stop ran outside the helper, so they are added here; the upper
      // bound of 7 leaves one frame for the wait to notice the stop.
      frames = 6 + FramesWaited(stage, wait);
    } else {
      frames = FramesWaited(stage, wait);
    }
    EXPECT_GE(frames, c.min_frames);
    EXPECT_LE(frames, c.max_frames);
  }
  auto* gone = Object::Create("Gone")->AddComponent<AudioSource>();
  gone->SetClip(clip);
  gone->Play();
  WaitForEndAudio on_gone(gone);
  // The clip has most of its half second left, so the wait can end here only because its source is
  // gone.
  World::Get().Destroy(gone->GetObject());
  stage.driver.Frame();
  EXPECT_FALSE(on_gone.KeepWaiting());
}

TEST(GameWaitsTest, AnAnimationWaitLastsOnePassOfTheCurrentState) {
  testing::TouchStage stage;
  std::vector<SceneError> errors;
  auto controller = AnimatorController::Parse("wave.yaml", R"(clips:
  wave: {length: 0.5, loop: true, curves: [{property: euler.z, keys: [[0, 0], [0.5, 30]]}]}
states: [{name: Wave, clip: wave}]
)",
                                              errors);
  ASSERT_TRUE(controller) << (errors.empty() ? "" : errors[0].Text());
  auto* animator = Object::Create("Bear")->AddComponent<Animator>();
  animator->SetController(controller);
  WaitForEndAnimation wait(animator);
  // The clip loops and would never finish by itself; the wait ends after one pass of 0.5 seconds,
  // about 30 frames.
  const int frames = FramesWaited(stage, wait);
  EXPECT_GE(frames, 28);
  EXPECT_LE(frames, 32);
  // With no animator there is nothing to wait for, so the wait is over at once.
  EXPECT_FALSE(WaitForEndAnimation(nullptr).KeepWaiting());
}

}  // namespace
}  // namespace engine
