/*
 * Checks three effect components: one removes its object after a time, one shows an effect until a
 * timer ends, and one plays films by file name. Each test builds an object in a new scene, steps
 * the driver and then looks at whether the object exists or is active, or at what was logged.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/video/movie_player.h"
#include "framework/framework_driver.h"
#include "game/effects/dead_time.h"
#include "game/effects/success_particle.h"
#include "game/effects/video_player_manager.h"

namespace engine {
namespace {

struct EffectsTest : ::testing::Test {
  testing::FrameworkDriver driver;

  void SetUp() override {
    World::Get().SetActiveScene(World::Get().CreateScene("Kitchen"));
    driver.Frames(1);
  }
  void TearDown() override { ResetProcessState(); }
};

TEST_F(EffectsTest, DeadTimeRemovesItsObjectAfterItsTimeUnlessToldNotTo) {
  struct Case {
    float time;
    bool auto_delete;
    int frames_alive;  // frames after the first that the object is still there; -1 for ever
  };
  for (Case c : {Case{0, true, 0}, Case{0.5f, true, 29}, Case{0, false, -1}}) {
    Object* object = Object::Create("Smoke");
    auto* dead = object->AddComponent<DeadTime>();
    dead->Time = c.time;
    dead->AutoDelete = c.auto_delete;
    // The reference turns empty once the object is destroyed, so the loop can ask whether it still
    // exists without touching the raw pointer.
    Ref<Object> ref = object;
    // This frame is not counted: half a second is 30 frames, which leaves 29 for the loop to find.
    driver.Frame();
    int alive = 0;
    while (ref && alive < 60) {
      driver.Frame();
      if (ref) ++alive;
    }
    if (c.frames_alive < 0) {
      EXPECT_TRUE(ref) << c.time;
      // The object is still there, so `dead` is valid and can be told to remove it by hand.
      dead->DeleteObject();
      driver.Frame();
      EXPECT_FALSE(ref);
    } else {
      EXPECT_FALSE(ref) << c.time;
      EXPECT_NEAR(alive, c.frames_alive, 1) << c.time;
    }
  }
}

TEST_F(EffectsTest, SuccessParticleShowsItsEffectUntilTheFirstTimerEnds) {
  Object* object = Object::Create("Stars");
  auto* emitter = object->AddComponent<ParticleEmitter>();
  // Without looping, the emitter's duration of 2.5 seconds is also the active time that the
  // component reports.
  emitter->Loop = false;
  emitter->Duration = 2.5f;
  auto* success = object->AddComponent<SuccessParticle>();
  object->SetActive(false);
  EXPECT_FLOAT_EQ(success->GetActiveTime(), 2.5f);

  success->Activate(0);
  EXPECT_TRUE(object->ActiveSelf());
  driver.Frame();
  EXPECT_FALSE(object->ActiveSelf());

  success->Activate(1);
  driver.Seconds(0.5);
  // A second call does not extend the first. The check comes at 0.5 + 0.55 = 1.05 seconds, when a
  // timer started here would have 0.45 left.
  success->Activate(1);
  driver.Seconds(0.55);
  EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(EffectsTest, VideoNamesPlayOnlyFromTheFilmFolder) {
  Object* object = Object::Create("Player");
  auto* player = object->AddComponent<VideoPlayerManager>();
  EXPECT_EQ(VideoPlayerManager::Instance(), player);

  // An empty name is turned down without a log line, unlike the names below, which log one each.
  EXPECT_FALSE(player->PlayVideo(""));
  EXPECT_TRUE(driver.LogLines("Video played").empty());

  for (std::string name : {"missing.mp4", "../ProjectSettings.yaml", "sub/fast.mp4", ".."}) {
    // Cleared for each name, so the count of one line belongs to this attempt alone.
    driver.ClearLog();
    EXPECT_FALSE(player->PlayVideo(name)) << name;
    EXPECT_EQ(driver.LogLines("Video played " + name + ":False").size(), 1u) << name;
    EXPECT_FALSE(MoviePlayer::Get().IsPlaying());
  }
}

}  // namespace
}  // namespace engine
