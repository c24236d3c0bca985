#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iostream>

#include "content/localization/localization_manager.h"
#include "content/localization/localization_resources.h"
#include "content/sound/audio_controller.h"
#include "engine/engine.h"
#include "engine/sound/audio_clips.h"
#include "engine/sound/recording_output.h"
#include "engine/sound/sound_system.h"
#include "engine/sound/wav.h"
#include "framework/framework_driver.h"
#include "platform/files.h"
#include "platform/temp_folder.h"

namespace engine {
namespace {

constexpr int kRate = AudioClip::kSampleRate;
constexpr size_t kWavHeader = 58;  // bytes before the samples in EncodeWav's files
// Windows of 50 ms for the loudness of speech, which pauses between words.
constexpr size_t kWindowFrames = kRate / 20;
constexpr double kSilentWindow = 1e-3;  // -60 dBFS: a window of nothing counts for no level

double Decibels(double amplitude) { return 20 * std::log10(amplitude); }

struct Levels {
  double peak = 0;
  double rms = 0;      // over the windows that hold sound
  size_t clipped = 0;  // samples at full scale
};

Levels Measure(std::span<const float> stereo) {
  Levels out;
  double sum = 0;
  size_t counted = 0;
  for (size_t start = 0; start + kWindowFrames * 2 <= stereo.size(); start += kWindowFrames * 2) {
    double window = 0;
    for (size_t i = start; i < start + kWindowFrames * 2; ++i) window += double(stereo[i]) * stereo[i];
    if (std::sqrt(window / (kWindowFrames * 2)) < kSilentWindow) continue;
    sum += window;
    counted += kWindowFrames * 2;
  }
  for (float s : stereo) {
    out.peak = std::max(out.peak, double(std::fabs(s)));
    out.clipped += std::fabs(s) >= 1.0f;
  }
  out.rms = counted ? std::sqrt(sum / counted) : 0;
  return out;
}

// The game's own sounds through the sound engine into the engine's recording output, as the
// device would hear them: the menu music, a narrator's line and a few effects. Each is first
// recorded alone, then all together; the figures are read back from a WAV file of the recording.
TEST(RecordedMixTest, GameMixHasNoClippingAndTheVoiceAboveTheMusic) {
  testing::FrameworkDriver driver;
  LocalizationManager::Initialize(std::make_unique<LocalizationResources>(), Languages::Language::English);
  RecordingOutput recording;
  SoundSystem::SetOutput(&recording);
  auto record = [&](double seconds) {
    const size_t from = recording.Samples().size();
    driver.Seconds(seconds);
    return std::vector<float>(recording.Samples().begin() + from, recording.Samples().end());
  };
  const std::string voice_line = "m-59";  // the longest English line, 2.8 s

  AudioController::PlayMusic("GameBackground");
  const std::vector<float> music_alone = record(3);
  AudioController::Release();
  driver.Frames(2);
  ASSERT_TRUE(AudioController::PlayVoice(voice_line).IsLive());
  const std::vector<float> voice_alone = record(3);
  driver.Frames(2);

  AudioController::PlayMusic("GameBackground");
  AudioController::PlayVoice(voice_line);
  AudioController::PlaySound(std::vector<std::string>{"Tap", "||0.3", "Pop", "||0.4", "Sparkle", "Whoosh"});
  AudioController::PlaySound("Sparkle");
  // Clips let go while they play go on: the voices hold their samples.
  AudioClips::Get().UnloadAll();
  const std::vector<float> mix = record(3);

  TempFolder folder;
  const std::string path = folder.Path() + "/game_mix.wav";
  ASSERT_TRUE(platform::WriteFileAtomically(path, EncodeWav(mix, kRate)));
  const auto file = platform::ReadWholeFile(path);
  ASSERT_TRUE(file);
  ASSERT_EQ(file->size(), kWavHeader + mix.size() * sizeof(float));
  std::vector<float> from_file(mix.size());
  std::memcpy(from_file.data(), file->data() + kWavHeader, file->size() - kWavHeader);

  const Levels music = Measure(music_alone);
  const Levels voice = Measure(voice_alone);
  const Levels all = Measure(from_file);
  std::cout << "music alone: peak " << Decibels(music.peak) << " dBFS, rms " << Decibels(music.rms)
            << " dBFS\n"
            << "voice alone: peak " << Decibels(voice.peak) << " dBFS, rms " << Decibels(voice.rms)
            << " dBFS\n"
            << "whole mix:   peak " << Decibels(all.peak) << " dBFS, rms " << Decibels(all.rms)
            << " dBFS, clipped samples " << all.clipped << "\n";
  ASSERT_GT(music.rms, 0);
  ASSERT_GT(voice.rms, 0);
  EXPECT_EQ(all.clipped, 0u);
  EXPECT_LT(all.peak, 0.99);
  // Speech is understood over a bed at least 10 dB below it.
  EXPECT_GT(Decibels(voice.rms) - Decibels(music.rms), 10);
}

}  // namespace
}  // namespace engine
