#include "engine/sound/audio_clip.h"

#include <gtest/gtest.h>

#include "engine/sound/fixture_clips.h"
#include "engine/sound/signal_measures.h"

namespace engine {
namespace {

using testing::FixtureBytes;
using testing::FixtureClip;
using testing::ToneAmplitude;

constexpr int kRate = AudioClip::kSampleRate;

TEST(AudioClipTest, MonoIsSpreadToBothSidesWithItsToneAndLength) {
  const AudioClip clip = FixtureClip("tone_440_mono.opus");
  EXPECT_EQ(clip.Name(), "tone_440_mono.opus");
  EXPECT_EQ(clip.Frames(), 24000u);
  EXPECT_DOUBLE_EQ(clip.LengthSeconds(), 0.5);
  const auto s = clip.Samples();
  for (size_t i = 0; i < clip.Frames(); ++i) ASSERT_EQ(s[i * 2], s[i * 2 + 1]) << "frame " << i;
  EXPECT_NEAR(ToneAmplitude(s, 0, 440, kRate), 0.5, 0.05);
  EXPECT_LT(ToneAmplitude(s, 0, 660, kRate), 0.02);
}

TEST(AudioClipTest, StereoKeepsEachSideItsOwnTone) {
  const AudioClip clip = FixtureClip("tone_440_660_stereo.opus");
  EXPECT_EQ(clip.Frames(), 24000u);
  const auto s = clip.Samples();
  EXPECT_NEAR(ToneAmplitude(s, 0, 440, kRate), 0.5, 0.05);
  EXPECT_NEAR(ToneAmplitude(s, 1, 660, kRate), 0.5, 0.05);
  EXPECT_LT(ToneAmplitude(s, 0, 660, kRate), 0.02);
  EXPECT_LT(ToneAmplitude(s, 1, 440, kRate), 0.02);
}

TEST(AudioClipTest, DamagedOrEmptyFilesGiveAnErrorAndNoClip) {
  const std::string good = FixtureBytes("tone_440_mono.opus");
  std::string scrambled = good;
  for (size_t i = good.size() / 3; i < good.size(); i += 7) scrambled[i] = static_cast<char>(~scrambled[i]);
  std::string wrong_magic = good;
  wrong_magic[0] = 'X';
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"text", "these are not the sounds you are looking for"},
      {"header cut short", good.substr(0, 40)},
      {"no capture pattern", wrong_magic},
      {"scrambled audio pages", scrambled},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(AudioClip::FromOpus("owl.opus", c.bytes, &error)) << c.what;
    EXPECT_NE(error.find("owl.opus"), std::string::npos) << c.what << ": " << error;
  }
}

TEST(AudioClipTest, SamplesMakeWholeStereoFramesOrNoClip) {
  EXPECT_FALSE(AudioClip::FromSamples("nothing", {}));
  const auto clip = AudioClip::FromSamples("odd", {0.1f, 0.2f, 0.3f});
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Frames(), 1u);
}

}  // namespace
}  // namespace engine
