/*
 * Checks that one pause state reaches three places together: the manager's own flag, the time
 * scale and the mixer. Application events are pushed as platform input and take effect when the
 * driver runs a frame, while the game's own pause is set directly on the manager. A listener added
 * by the fixture records the announced changes, so tests can tell a real change from a repeated
 * request. The last test builds its own driver, because there the manager's start-up is expected
 * to throw.
 */
#include "framework/pause/pause_manager.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/sound/sound_system.h"
#include "framework/ads/ads_interop.h"
#include "framework/framework_driver.h"
#include "framework/settings/awake_static.h"
#include "framework/settings/qiv_settings.h"

namespace engine {
namespace {

using Type = platform::InputEvent::Type;

struct Hearer : Tracked {
  std::vector<bool> heard;
  void Heard(bool paused) { heard.push_back(paused); }
};

struct PauseManagerTest : ::testing::Test {
  testing::FrameworkDriver driver;
  Hearer hearer;
  std::vector<bool>& heard = hearer.heard;

  PauseManagerTest() {
    PauseManager::StaticAwake();
    PauseManager::OnPause().Add(&hearer, &Hearer::Heard);
  }

  // Push queues the event and the frame lets it be handled, so the state can be checked as soon as
  // this returns.
  void Device(Type type) {
    platform::InputEvent e;
    e.type = type;
    driver.Platform().GetInput().Push(e);
    driver.Frame();
  }
  // Not the negation of Running: if the flag is set while the scale is still 1, both return false,
  // so a half-applied pause fails either check.
  static bool Paused() {
    return PauseManager::IsPaused() && Time::Scale() == 0 && SoundSystem::GetMixer().GamePaused();
  }
  static bool Running() {
    return !PauseManager::IsPaused() && Time::Scale() == 1 && !SoundSystem::GetMixer().GamePaused();
  }
};

TEST_F(PauseManagerTest, LeavingTheApplicationPausesAndComingBackResumes) {
  for (auto [away, back] :
       {std::pair{Type::Minimised, Type::Restored}, std::pair{Type::FocusLost, Type::FocusGained}}) {
    SCOPED_TRACE(static_cast<int>(away));
    Device(away);
    EXPECT_TRUE(Paused());
    Device(back);
    EXPECT_TRUE(Running());
  }
  EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false}));

  // Minimising takes the focus too; both must be back before the game goes on.
  Device(Type::FocusLost);
  Device(Type::Minimised);
  Device(Type::Restored);
  EXPECT_TRUE(Paused());
  Device(Type::FocusGained);
  EXPECT_TRUE(Running());
}

TEST_F(PauseManagerTest, GamePauseOutlastsTheApplicationComingBack) {
  // Two reasons to pause overlap here. Restoring the window ends one of them, and the listener
  // still hears a single pause and a single resume.
  PauseManager::SetPause(true);
  Device(Type::Minimised);
  Device(Type::Restored);
  EXPECT_TRUE(Paused());
  PauseManager::SetPause(false);
  EXPECT_TRUE(Running());
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(PauseManagerTest, ApplicationIsNotFollowedWhileAFullscreenAdShows) {
  AdsInterop::SetFullscreenAdVisible(true);
  Device(Type::Minimised);
  EXPECT_TRUE(Running());
  // The flag is cleared before the window comes back, so the restore is handled normally, yet it
  // has no pause to end and announces nothing.
  AdsInterop::SetFullscreenAdVisible(false);
  Device(Type::Restored);
  EXPECT_TRUE(heard.empty());
}

TEST_F(PauseManagerTest, ToggleTwiceComesBackAndIsHeardTwice) {
  PauseManager::TogglePause();
  PauseManager::SetPause(true);  // no change, not heard
  PauseManager::TogglePause();
  EXPECT_TRUE(Running());
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(PauseManagerTest, TimeScaleSetDuringAPauseFallsBackToZero) {
  PauseManager::SetPause(true);
  Time::SetScale(1);
  // The pause wins over the outside write within these frames; the scale is not expected to be 0
  // straight after SetScale.
  driver.Frames(3);
  EXPECT_EQ(Time::Scale(), 0);
  PauseManager::SetPause(false);
  driver.Frames(3);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(PauseManagerGateTest, ClosedGateLeavesOnlyTheGamesOwnPause) {
  testing::FrameworkDriver driver;
  QIVSettings::Settings().static_awake_initialization = false;
  // With start-up disabled, StaticAwake leaves by exception, so minimising no longer pauses, while
  // SetPause keeps working.
  AwakeStatic::SetEnabled(false);
  EXPECT_THROW(PauseManager::StaticAwake(), AwakeStatic::SkipAwakeStatic);
  platform::InputEvent e;
  e.type = Type::Minimised;
  driver.Platform().GetInput().Push(e);
  driver.Frame();
  EXPECT_FALSE(PauseManager::IsPaused());
  PauseManager::SetPause(true);
  EXPECT_TRUE(PauseManager::IsPaused());
}

}  // namespace
}  // namespace engine
