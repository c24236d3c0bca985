#include "engine/sound/audio_clips.h"

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/sound/audio_source.h"
#include "engine/sound/fixture_clips.h"
#include "engine/sound/sound_system.h"
#include "engine/stepped_engine.h"

namespace engine {
namespace {

constexpr const char* kClick = "Sounds/NonLanguage/Button - Click.opus";

class AudioClipsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.AddResource(kClick, testing::FixtureBytes("tone_440_mono.opus"));
    engine_.AddResource("Sounds/broken.opus", "OggS not really a sound");
  }
  testing::SteppedEngine engine_;
  AudioClips& clips_ = AudioClips::Get();
};

TEST_F(AudioClipsTest, LoadsOnceAndKeepsTheClipUntilUnloaded) {
  auto first = clips_.Load(kClick);
  ASSERT_TRUE(first);
  EXPECT_NEAR(first->LengthSeconds(), 0.5, 0.01);
  EXPECT_EQ(first->Name(), kClick);
  auto again = clips_.Load(kClick);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->SharedSamples(), first->SharedSamples()) << "decoded once";
  EXPECT_TRUE(clips_.IsLoaded(kClick));

  clips_.Unload(kClick);
  EXPECT_FALSE(clips_.IsLoaded(kClick));
  auto reloaded = clips_.Load(kClick);
  ASSERT_TRUE(reloaded);
  EXPECT_NE(reloaded->SharedSamples(), first->SharedSamples());
  clips_.UnloadAll();
  EXPECT_EQ(clips_.LoadedCount(), 0u);
  EXPECT_EQ(engine_.Warnings(), 0);
}

TEST_F(AudioClipsTest, AMissingOrDamagedClipAnswersNoneAndIsWarnedAboutOnce) {
  for (const char* path : {"Sounds/nowhere.opus", "Sounds/broken.opus", "../outside.opus"}) {
    SCOPED_TRACE(path);
    const int before = engine_.Warnings();
    EXPECT_FALSE(clips_.Load(path));
    EXPECT_FALSE(clips_.Load(path));
    EXPECT_EQ(engine_.Warnings(), before + 1);
    EXPECT_NE(engine_.Platform().GetLog().Lines().back().text.find(path), std::string::npos);
  }
  auto* source = Object::Create("missing")->AddComponent<AudioSource>();
  source->SetClip("Sounds/nowhere.opus");
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(engine_.Warnings(), 3) << "the source asks the cache, which has already warned";
}

TEST_F(AudioClipsTest, UnloadingWhilePlayingLetsTheVoiceFinish) {
  auto* source = Object::Create("click")->AddComponent<AudioSource>();
  source->SetClip(kClick);
  source->Play();
  engine_.Frames(6);
  clips_.UnloadAll();
  EXPECT_FALSE(clips_.IsLoaded(kClick));
  EXPECT_TRUE(source->IsPlaying());
  engine_.Frames(20);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->PlaybackTime(), 26.0 / 60, 1e-6);
  engine_.Frames(6);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(SoundSystem::GetMixer().VoiceCount(), 0u);
}

}  // namespace
}  // namespace engine
