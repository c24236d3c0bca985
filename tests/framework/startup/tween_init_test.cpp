/*
 * Checks how the tween set-up ties running tweens to the game's pause: a pause holds them,
 * HeldCount() tells how many, and the resume plays them and empties the hold. InitDefault() has to
 * succeed before the pause; when a closed gate makes it throw, a pause holds nothing. The tweens
 * write into local Prop objects through captured references, so frames are driven only while those
 * objects live.
 */
#include "framework/startup/tween_init.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/tween/tweens.h"
#include "framework/framework_driver.h"
#include "framework/pause/pause_manager.h"
#include "framework/settings/awake_static.h"

namespace engine {
namespace {

struct Prop : Tracked {
  float x = 0;
};

ValueTween<float>& TweenX(Prop& p) {
  return Tweens::Get().To<float>(
      &p, [&p] { return p.x; }, [&p](float v) { p.x = v; }, 1, 10);
}

TEST(TweenInitTest, APauseHoldsEveryTweenAndTheResumePlaysAllThatItHeld) {
  testing::FrameworkDriver driver;
  TweenInit::InitDefault();
  Prop scaled, real, stopped_by_game, killed;
  TweenX(scaled);
  TweenX(real).SetRealTime();
  Tween& game_held = TweenX(stopped_by_game);
  // Stopped before the pause begins. The hold does not remember who stopped a tween, which is why
  // the resume below sets this one moving too.
  game_held.Pause();
  Tween& doomed = TweenX(killed);
  driver.Frames(3);

  PauseManager::SetPause(true);
  EXPECT_EQ(TweenInit::HeldCount(), 4u) << "the one the game had stopped is held too";
  const float real_at_pause = real.x;
  driver.Frames(10);
  EXPECT_EQ(real.x, real_at_pause) << "real-time tweens stop as well";
  doomed.Kill();
  driver.Frames(1);  // the killed tween leaves the running ones while the pause lasts

  // A second pause notice without a resume takes the tweens stopped at that moment.
  TweenInit::OnPause(true);
  // The new notice replaces the held set: four were held, one was killed, so three remain, not
  // four and not four plus three.
  EXPECT_EQ(TweenInit::HeldCount(), 3u);

  PauseManager::SetPause(false);
  EXPECT_EQ(TweenInit::HeldCount(), 0u);
  const float scaled_at_resume = scaled.x, real_at_resume = real.x;
  driver.Frames(3);
  EXPECT_GT(scaled.x, scaled_at_resume);
  EXPECT_GT(real.x, real_at_resume);
  EXPECT_GT(stopped_by_game.x, 0) << "a tween the game had stopped plays again after the pause";
  EXPECT_TRUE(Tweens::Get().Paused().empty());
}

TEST(TweenInitTest, AClosedStartUpGateLeavesTweensToTheGameTimeAlone) {
  TempFolder resources;
  std::ofstream(resources / "ProjectSettings.yaml") << "static_awake_initialization: false\n";
  testing::FrameworkDriver driver(resources.Path());
  EXPECT_THROW(TweenInit::InitDefault(), AwakeStatic::SkipAwakeStatic);
  Prop real;
  TweenX(real).SetRealTime();
  PauseManager::SetPause(true);
  EXPECT_EQ(TweenInit::HeldCount(), 0u);
  // The pause is still on during these frames, so the growth of x can only come from a tween that
  // runs on real time.
  driver.Frames(3);
  EXPECT_GT(real.x, 0) << "nothing holds a real-time tween without the set-up";
  PauseManager::SetPause(false);
}

}  // namespace
}  // namespace engine
