#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <thread>

#include "content/sound/audio_controller.h"
#include "content/sound/sound_fixture.h"
#include "engine/sound/recording_output.h"
#include "engine/sound/sound_system.h"
#include "platform/files.h"
#include "platform/sdl/openal_audio_output.h"

namespace engine {
namespace {

constexpr int kRate = AudioClip::kSampleRate;
// A little faster than the card plays, so that its queue never runs dry and the file has no gaps.
constexpr auto kFramePace = std::chrono::milliseconds(15);
constexpr auto kDrainPace = std::chrono::milliseconds(25);

AudioClip Tone(const std::string& name, double seconds) {
  const size_t frames = static_cast<size_t>(seconds * kRate);
  std::vector<float> samples(frames * 2);
  for (size_t i = 0; i < frames; ++i) {
    samples[i * 2] = samples[i * 2 + 1] =
        0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * i / kRate));
  }
  return *AudioClip::FromSamples(name, std::move(samples));
}

constexpr uint16_t kFloatFormat = 3;
constexpr uint16_t kExtensibleFormat = 0xFFFE;  // the card's driver writes float samples so

// The left channel of a WAV file in 16-bit or 32-bit float samples.
std::vector<float> LeftChannel(const std::string& bytes) {
  std::vector<float> out;
  uint16_t format = 0, channels = 0, bits = 0;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    uint32_t size = 0;
    std::memcpy(&size, bytes.data() + at + 4, 4);
    const std::string_view id(bytes.data() + at, 4);
    const char* body = bytes.data() + at + 8;
    if (id == "fmt ") {
      std::memcpy(&format, body, 2);
      std::memcpy(&channels, body + 2, 2);
      std::memcpy(&bits, body + 14, 2);
    } else if (id == "data") {
      const size_t frame_bytes = size_t(channels) * bits / 8;
      const size_t available = std::min<size_t>(size, bytes.size() - at - 8);
      for (size_t f = 0; frame_bytes && (f + 1) * frame_bytes <= available; ++f) {
        const char* sample = body + f * frame_bytes;
        if (bits == 16) {
          int16_t v;
          std::memcpy(&v, sample, 2);
          out.push_back(v / 32768.0f);
        } else if (bits == 32 && (format == kFloatFormat || format == kExtensibleFormat)) {
          float v;
          std::memcpy(&v, sample, 4);
          out.push_back(v);
        }
      }
      break;
    }
    at += 8 + size + (size & 1);
  }
  return out;
}

// Runs of sound in a signal, as [start, end) in seconds, found in 10 ms windows.
std::vector<std::pair<double, double>> Bursts(const std::vector<float>& left) {
  constexpr size_t kWindow = kRate / 100;
  std::vector<std::pair<double, double>> out;
  bool in = false;
  for (size_t w = 0; w + kWindow <= left.size(); w += kWindow) {
    float peak = 0;
    for (size_t i = w; i < w + kWindow; ++i) peak = std::max(peak, std::fabs(left[i]));
    const bool loud = peak > 0.05f;
    if (loud && !in) out.push_back({double(w) / kRate, 0});
    if (!loud && in) out.back().second = double(w) / kRate;
    in = loud;
  }
  if (in) out.back().second = double(left.size()) / kRate;
  return out;
}

// Plays a queue of two tones with a pause through the sound engine into the output, frame by
// frame at the pace given (none for the stepped clock alone); true when the queue completed.
bool PlayQueue(testing::FrameworkDriver& driver, platform::AudioOutput& output,
               std::chrono::milliseconds pace = {}) {
  SoundSystem::SetOutput(&output);
  SoundLookup::SetLookup(
      [](std::string_view name) { return std::optional<AudioClip>(Tone(std::string(name), 0.3)); });
  auto frame = [&](std::chrono::milliseconds wait) {
    driver.Frame();
    std::this_thread::sleep_for(wait);
  };
  for (int i = 0; i < 6; ++i) frame(pace);
  bool completed = false;
  PlayingSound queue = AudioController::Play(std::vector<std::string>{"first", "||0.2", "second"})
                           .OnComplete([&] { completed = true; })
                           .Start();
  for (int i = 0; i < 120 && !completed; ++i) frame(pace);
  // Slower than the card now, so that it has played everything queued before it closes.
  for (int i = 0; i < 30; ++i) frame(pace == std::chrono::milliseconds{} ? pace : kDrainPace);
  SoundSystem::SetOutput(nullptr);
  return completed && !queue.IsLive();
}

// The card's output goes to a WAV file, through the card's file driver. The card reads its
// configuration once in a process, so every test of the suite writes the same file anew.
class SoundCardTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new TempFolder;
    card_file_ = folder_->Path() + "/card.wav";
    const std::string config = folder_->Path() + "/alsoft.conf";
    ASSERT_TRUE(
        platform::WriteFileAtomically(config, "[general]\ndrivers=wave\n[wave]\nfile=" + card_file_ + "\n"));
    setenv("ALSOFT_CONF", config.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }

  static inline TempFolder* folder_ = nullptr;
  static inline std::string card_file_;
  TempFolder data_;
};

// The sound engine on the real sound card (OpenAL, its output written to a file by the card's
// file driver) plays a queue with a pause as it does on the stepped clock.
TEST_F(SoundCardTest, QueueWithAPauseSoundsOnTheCardAsOnTheSteppedClock) {
  testing::FrameworkDriver driver(data_.Path());

  RecordingOutput stepped;
  ASSERT_TRUE(PlayQueue(driver, stepped));
  std::vector<float> stepped_left;
  for (size_t i = 0; i < stepped.Samples().size(); i += 2) stepped_left.push_back(stepped.Samples()[i]);
  {
    platform::OpenAlAudioOutput card(kRate);
    ASSERT_TRUE(card.Available());
    EXPECT_TRUE(PlayQueue(driver, card, kFramePace));
  }  // the card closes its file
  const auto bytes = platform::ReadWholeFile(card_file_);
  ASSERT_TRUE(bytes);

  const auto expected = Bursts(stepped_left);
  const auto heard = Bursts(LeftChannel(*bytes));
  ASSERT_EQ(expected.size(), 2u);
  ASSERT_EQ(heard.size(), 2u);
  for (size_t i = 0; i < 2; ++i) EXPECT_NEAR(heard[i].second - heard[i].first, 0.3, 0.02);
  // The card's file begins when the card opens, a few frames before the first sound.
  const double offset = heard[0].first - expected[0].first;
  EXPECT_NEAR(heard[1].first - offset, expected[1].first, 0.02);
  EXPECT_NEAR(heard[1].second - offset, expected[1].second, 0.02);
}

// Muting the music's bus in the mixer silences the music on the card from that frame on, while
// the effects on their own bus play on.
TEST_F(SoundCardTest, AMutedBusFallsSilentOnTheCard) {
  testing::FrameworkDriver driver(data_.Path());
  SoundLookup::SetLookup(
      [](std::string_view name) { return std::optional<AudioClip>(Tone(std::string(name), 1.0)); });
  {
    platform::OpenAlAudioOutput card(kRate);
    ASSERT_TRUE(card.Available());
    SoundSystem::SetOutput(&card);
    for (int i = 0; i < 6; ++i) {
      driver.Frame();
      std::this_thread::sleep_for(kFramePace);
    }
    ASSERT_TRUE(AudioController::PlayMusic("tune").IsLive());
    for (int i = 0; i < 24; ++i) {  // 0.4 s
      driver.Frame();
      std::this_thread::sleep_for(kFramePace);
    }
    Mixer& mixer = SoundSystem::GetMixer();
    mixer.SetBusMuted(mixer.Bus("MUSIC"), true);
    ASSERT_TRUE(AudioController::PlaySound("tap", StreamGroup::FX).IsLive());  // a whole second
    for (int i = 0; i < 90; ++i) {
      driver.Frame();
      std::this_thread::sleep_for(i < 60 ? kFramePace : kDrainPace);
    }
    SoundSystem::SetOutput(nullptr);
  }  // the card closes its file
  const auto bytes = platform::ReadWholeFile(card_file_);
  ASSERT_TRUE(bytes);
  const std::vector<float> left = LeftChannel(*bytes);
  const auto heard = Bursts(left);
  // The tune for 0.4 s, then at once the tap for its second: one run of sound, the tune's part
  // at its group's level and the tap's at its own, louder one.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_NEAR(heard[0].second - heard[0].first, 1.4, 0.05);
  auto peak = [&](double from, double to) {
    float p = 0;
    for (size_t i = static_cast<size_t>(from * kRate); i < static_cast<size_t>(to * kRate) && i < left.size();
         ++i)
      p = std::max(p, std::fabs(left[i]));
    return p;
  };
  const double start = heard[0].first;
  EXPECT_NEAR(peak(start + 0.05, start + 0.35), 0.5f * 0.3f, 0.02);  // the music group's multiplier
  EXPECT_NEAR(peak(start + 0.5, start + 1.3), 0.5f * 0.8f, 0.02);    // the effects group's
}

}  // namespace
}  // namespace engine
