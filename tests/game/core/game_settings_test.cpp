/*
 * Checks that the sound and music settings act on the audio groups and reach the platform's
 * settings store. Values are set through `GameSettings`, then read back through its getters and
 * from the store, under a key prefix followed by the group name.
 */
#include <gtest/gtest.h>

#include "content/sound/audio_controller_base.h"
#include "content/sound/sound_fixture.h"
#include "engine/application.h"
#include "game/core/game_settings.h"
#include "platform/platform.h"

namespace engine {
namespace {

struct GameSettingsTest : testing::SoundTest {
  GameSettingsTest() { AudioControllerBase::Init(); }
  static platform::SettingsStore& Store() { return Application::GetPlatform().GetSettings(); }
};

TEST_F(GameSettingsTest, SoundsAndMusicAreOneStoredSwitchOverEveryGroup) {
  GameSettings::EnableMusic(false);
  EXPECT_FALSE(GameSettings::IsSoundsEnabled());
  EXPECT_FALSE(GameSettings::IsMusicEnabled());
  // The fallback of 0 differs from the expected 1, so a key that was not written fails the check.
  for (const char* group : {"FX", "VOICE", "MUSIC"})
    EXPECT_EQ(Store().GetInt(std::string("qivgroupmuted") + group, 0), 1) << group;
  GameSettings::EnableSounds(true);
  EXPECT_TRUE(GameSettings::IsMusicEnabled());
}

TEST_F(GameSettingsTest, VolumesAreTheirGroupsAndStored) {
  // No volume is negative, so -1 means the callback has not run.
  float heard = -1;
  GameSettings::OnMusicVolumeChanged([&](float v) { heard = v; });
  GameSettings::SetMusicVol(0.3f);
  GameSettings::SetSoundsVol(0.6f);
  EXPECT_FLOAT_EQ(GameSettings::GetMusicVol(), 0.3f);
  EXPECT_FLOAT_EQ(GameSettings::GetSoundsVol(), 0.6f);
  EXPECT_FLOAT_EQ(Store().GetFloat("qivgroupvolumeMUSIC", 1), 0.3f);
  EXPECT_FLOAT_EQ(Store().GetFloat("qivgroupvolumeFX", 1), 0.6f);
  EXPECT_GE(heard, 0);
  // Null removes the callback, which holds a reference to the local `heard` and must not outlive
  // this test.
  GameSettings::OnMusicVolumeChanged(nullptr);
  heard = -1;
  GameSettings::SetMusicVol(0.5f);
  EXPECT_EQ(heard, -1);
}

}  // namespace
}  // namespace engine
