/*
 * Records mixes into memory and measures them, then checks the WAV encoding of recorded samples
 * byte by byte. A looping music clip and a voice line with different tones go through one mixer,
 * so the level of each can be read out of the sum by its frequency. The peak shows whether the
 * soft limiter kept the mix below full scale.
 */
#include "engine/sound/recording_output.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/sound/fixture_clips.h"
#include "engine/sound/mixer.h"
#include "engine/sound/signal_measures.h"
#include "engine/sound/soft_limiter.h"
#include "engine/sound/wav.h"

namespace engine {
namespace {

using testing::FixtureClip;
using testing::Peak;
using testing::ToneAmplitude;

constexpr int kRate = AudioClip::kSampleRate;

struct Levels {
  float peak;
  double music;  // amplitude of the music's 220 Hz
  double voice;  // amplitude of the voice line's 1 kHz
};

// Mixes one second in 60 steps and measures all of it. The mixer and the output are local, so each
// call starts from silence.
Levels RecordStory(float music_volume, float voice_volume) {
  const AudioClip music = FixtureClip("music_220.opus");
  const AudioClip voice = FixtureClip("voice_1000.opus");
  RecordingOutput output;
  Mixer mixer(&output);
  mixer.Play(music, {.volume = music_volume, .loop = true});
  mixer.Play(voice, {.volume = voice_volume});
  for (int frame = 0; frame < 60; ++frame) mixer.Update(1.0 / 60);
  const auto left = output.Samples();
  return {Peak(left), ToneAmplitude(left, 0, 220, kRate), ToneAmplitude(left, 0, 1000, kRate)};
}

TEST(RecordingTest, StoryMixStaysBelowFullScaleWithTheVoiceOnTop) {
  // At full volume the music (0.5) and the voice (0.6) would sum to 1.1: the limiter must hold it.
  const float loud_peak = RecordStory(1, 1).peak;
  EXPECT_LT(loud_peak, 1.0f);
  // A peak above the knee shows that the mix really reached the limiter and was not merely quiet.
  EXPECT_GT(loud_peak, SoftLimiter::kKnee);

  const struct {
    float music_volume, voice_volume;
    bool voice_louder;
  } cases[] = {{0.3f, 1, true}, {0.5f, 0.9f, true}, {1, 0.2f, false}};
  for (const auto& c : cases) {
    const Levels levels = RecordStory(c.music_volume, c.voice_volume);
    EXPECT_LT(levels.peak, 1.0f) << c.music_volume << " " << c.voice_volume;
    EXPECT_GT(levels.peak, 0.5f) << "the recording holds the mix";
    EXPECT_EQ(levels.voice > levels.music, c.voice_louder) << levels.voice << " against " << levels.music;
  }
}

// Reads a little-endian number of up to four bytes: 44 AC 00 00 in hex gives 0xAC44, 44100. The
// cast to uint8_t keeps bytes from 0x80 up from being sign-extended into the higher bits. The
// range must lie inside the string.
uint32_t ReadLe(const std::string& bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = 0; i < size; ++i) value |= uint32_t{static_cast<uint8_t>(bytes[at + i])} << (8 * i);
  return value;
}

TEST(RecordingTest, WavHoldsTheFloatSamplesWithAHeaderThatDescribesThem) {
  const std::vector<float> samples = {0.5f, -0.5f, 0.25f, -1.0f, 0.0f, 0.125f};
  const std::string wav = EncodeWav(samples, 44100);
  // The header is 12 bytes of RIFF and WAVE, 26 of format, 12 of fact and 8 that open the data.
  // Six samples add 24 bytes, 82 in all, so the RIFF size is 74.
  ASSERT_EQ(wav.size(), 58u + samples.size() * 4);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(ReadLe(wav, 4, 4), wav.size() - 8);
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(ReadLe(wav, 20, 2), 3u) << "float samples";
  EXPECT_EQ(ReadLe(wav, 22, 2), 2u) << "channels";
  EXPECT_EQ(ReadLe(wav, 24, 4), 44100u);
  EXPECT_EQ(ReadLe(wav, 28, 4), 44100u * 8) << "bytes per second";
  EXPECT_EQ(ReadLe(wav, 32, 2), 8u) << "bytes per frame";
  EXPECT_EQ(wav.substr(38, 4), "fact");
  EXPECT_EQ(ReadLe(wav, 46, 4), 3u) << "frames";
  EXPECT_EQ(wav.substr(50, 4), "data");
  EXPECT_EQ(ReadLe(wav, 54, 4), samples.size() * 4);
  std::vector<float> back(samples.size());
  std::memcpy(back.data(), wav.data() + 58, back.size() * 4);
  // Exact equality, as float samples are stored without any scaling or rounding.
  EXPECT_EQ(back, samples);
}

}  // namespace
}  // namespace engine
