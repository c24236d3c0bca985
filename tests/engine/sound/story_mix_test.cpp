/*
 * Plays one second of music and voice through the stepped engine, saves the device's recording as
 * a WAV file and measures the samples read back from it. The measuring helpers expect interleaved
 * stereo, so counts of floats and of frames differ by a factor of two throughout. Resources are
 * added before the sources name them as clips, and the recording position is noted before either
 * source plays.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iostream>

#include "engine/scene/object.h"
#include "engine/sound/audio_listener.h"
#include "engine/sound/audio_source.h"
#include "engine/sound/fixture_clips.h"
#include "engine/sound/signal_measures.h"
#include "engine/sound/soft_limiter.h"
#include "engine/sound/wav.h"
#include "engine/stepped_engine.h"
#include "engine/video/test_film.h"
#include "platform/files.h"

namespace engine {
namespace {

constexpr int kRate = AudioClip::kSampleRate;
constexpr size_t kWavHeader = 58;  // bytes before the samples in EncodeWav's files

double Decibels(double amplitude) { return 20 * std::log10(amplitude); }

// A bedtime page as the game plays it: a music bed and a voice line through sources and a
// listener, recorded through the device, saved as a WAV file and measured from that file.
TEST(StoryMixTest, RecordedMixHasNoClippingAndTheVoiceAboveTheMusic) {
  testing::SteppedEngine engine(/*record_audio=*/true);
  engine.AddResource("Sounds/Music/bed.opus", testing::FixtureBytes("music_220.opus"));
  engine.AddResource("Sounds/Language/en/page_1.opus", testing::FixtureBytes("voice_1000.opus"));
  Object::Create("Ears")->AddComponent<AudioListener>();
  auto* music = Object::Create("Music")->AddComponent<AudioSource>();
  music->SetClip("Sounds/Music/bed.opus");
  music->SetLoop(true);
  music->SetVolume(0.4f);
  auto* voice = Object::Create("Narrator")->AddComponent<AudioSource>();
  voice->SetClip("Sounds/Language/en/page_1.opus");

  // Samples() holds two floats per frame, so half its size is the frame at which playback begins;
  // anything recorded earlier stays out of the measurement.
  const size_t start = engine.Platform().GetAudio().Samples().size() / 2;
  music->Play();
  voice->Play();
  engine.Frames(60);  // the whole voice line
  EXPECT_FALSE(voice->IsPlaying());
  EXPECT_TRUE(music->IsPlaying());

  const auto& recorded = engine.Platform().GetAudio().Samples();
  ASSERT_GE(recorded.size() / 2, start + kRate);
  // One second of stereo is kRate * 2 floats. At that length 220 Hz and 1000 Hz both complete
  // whole periods, which ToneAmplitude needs to be exact.
  const std::span<const float> line(recorded.data() + start * 2, kRate * 2);
  const std::string path = test::ScratchPath("story_mix.wav");
  ASSERT_TRUE(platform::WriteFileAtomically(path, EncodeWav(line, kRate)));

  const auto file = platform::ReadWholeFile(path);
  ASSERT_TRUE(file);
  // Checked before the copy below, which fills samples with everything after the header and would
  // overrun it if the file were longer.
  ASSERT_EQ(file->size(), kWavHeader + line.size() * sizeof(float));
  std::vector<float> samples(line.size());
  std::memcpy(samples.data(), file->data() + kWavHeader, file->size() - kWavHeader);

  const float peak = testing::Peak(samples);
  const double music_level = testing::ToneAmplitude(samples, 0, 220, kRate);
  const double voice_level = testing::ToneAmplitude(samples, 0, 1000, kRate);
  std::cout << "story mix: peak " << peak << " (" << Decibels(peak) << " dBFS), music 220 Hz " << music_level
            << " (" << Decibels(music_level) << " dBFS), voice 1 kHz " << voice_level << " ("
            << Decibels(voice_level) << " dBFS), voice over music " << Decibels(voice_level / music_level)
            << " dB\n";
  EXPECT_LE(peak, SoftLimiter::kCeiling);
  EXPECT_GT(peak, 0.3f) << "the file holds the mix, not silence";
  // 3 dB is an amplitude ratio of about 1.41, so a music level of 0.2 would need a voice above
  // 0.28.
  EXPECT_GT(Decibels(voice_level / music_level), 3.0) << "the narrator stands clear of the bed";
}

}  // namespace
}  // namespace engine
