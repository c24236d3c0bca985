#include "engine/sound/audio_clip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/sound/fixture_clips.h"
#include "engine/sound/signal_measures.h"
#include "engine/sound/voice.h"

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

// Music is kept as its bytes and decoded as it plays. A voice mixes it just as it would mix the
// whole stream decoded in one pass, on through a loop's wrap and at another pitch; a jump far into
// it sounds as that stretch does (a lossy stream decoded from elsewhere differs a little).
TEST(AudioClipTest, ALongClipIsStreamedAndPlaysAsIfDecodedWhole) {
  const AudioClip clip = FixtureClip("music_long.opus");
  ASSERT_TRUE(clip.Streamed());
  EXPECT_TRUE(clip.Samples().empty());
  EXPECT_EQ(clip.Frames(), 16u * kRate);
  ClipStream in_order(clip.Encoded(), clip.Frames());
  std::vector<float> whole;
  for (size_t i = 0; i < clip.Frames(); ++i)
    whole.insert(whole.end(), in_order.Frame(i), in_order.Frame(i) + 2);
  EXPECT_GT(*std::max_element(whole.begin(), whole.begin() + 9600), 0.4f) << "sound, not silence";
  const AudioClip decoded = *AudioClip::FromSamples("whole", whole);

  for (float pitch : {1.0f, 1.37f}) {
    Voice streamed(clip, {.pitch = pitch, .loop = true});
    Voice reference(decoded, {.pitch = pitch, .loop = true});
    std::vector<float> a(4800 * 2), b(4800 * 2);
    float worst = 0;
    for (int chunk = 0; chunk < 17 * 10; ++chunk) {  // 17 s: through the end and on from the start
      std::fill(a.begin(), a.end(), 0.0f);
      std::fill(b.begin(), b.end(), 0.0f);
      ASSERT_TRUE(streamed.Mix(a.data(), 4800, pitch, 1));
      ASSERT_TRUE(reference.Mix(b.data(), 4800, pitch, 1));
      for (size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::fabs(a[i] - b[i]));
    }
    EXPECT_DOUBLE_EQ(streamed.Position(), reference.Position());
    EXPECT_LT(worst, 1e-6f) << "pitch " << pitch;
    // At the clip's own pitch each frame is taken as it is decoded, window by window.
    if (pitch == 1) {
      EXPECT_EQ(worst, 0.0f);
    }
  }

  ClipStream jumping(clip.Encoded(), clip.Frames());
  for (size_t start : {700000u, 400000u, 123456u, 756000u}) {
    double difference = 0, level = 0;
    const size_t end = std::min<size_t>(start + 12000, clip.Frames());
    for (size_t i = start; i < end; ++i) {
      const float left = jumping.Frame(i)[0];
      difference += (left - whole[i * 2]) * (left - whole[i * 2]);
      level += whole[i * 2] * whole[i * 2];
    }
    EXPECT_LT(difference, level * 0.05) << "from frame " << start;
  }
}

// The stream's decoder works ahead on a thread of its own. Whether the reader comes at once or
// only after the decoder has filled its queue, every way through the stream gives the same frames:
// on in order, small steps and skips forward, a jump far on and back, a wrap to the start, and
// and up to the end.
TEST(AudioClipTest, AStreamGivesTheSameFramesWhateverItsDecodersPace) {
  const AudioClip clip = FixtureClip("music_long.opus");
  ASSERT_TRUE(clip.Streamed());
  const struct {
    const char* what;
    std::vector<size_t> reads;  // first frames of runs of 3000 frames read in turn
  } ways[] = {
      {"in order", {0, 3000, 6000, 9000, 12000, 15000, 18000}},
      {"skipping less than a second on", {0, 30000, 70000, 100000}},
      {"a jump far on, then back", {0, 500000, 503000, 200000, 203000, 499000}},
      {"a wrap to the start", {760000, 763000, 1, 3000, 40000}},
      {"up to the end, then back", {762000, 765000, 700000}},
  };
  for (const auto& way : ways) {
    std::vector<float> hasty, patient;
    ClipStream at_once(clip.Encoded(), clip.Frames());
    ClipStream later(clip.Encoded(), clip.Frames());
    for (const size_t first : way.reads) {
      for (size_t i = first; i < first + 3000; ++i) {
        const float* frame = at_once.Frame(i);
        hasty.insert(hasty.end(), frame, frame + 2);
      }
      // Time for the decoder to fill its queue ahead of the window before each run.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      for (size_t i = first; i < first + 3000;) {
        const std::span<const float> run = later.From(i);
        const size_t frames = run.empty() ? 1 : std::min(run.size() / 2, first + 3000 - i);
        if (run.empty())
          patient.insert(patient.end(), {0.0f, 0.0f});
        else
          patient.insert(patient.end(), run.begin(), run.begin() + static_cast<std::ptrdiff_t>(frames * 2));
        i += frames;
      }
    }
    ASSERT_EQ(hasty.size(), patient.size()) << way.what;
    EXPECT_TRUE(hasty == patient) << way.what;
    EXPECT_GT(*std::max_element(hasty.begin(), hasty.end()), 0.1f) << way.what << ": sound, not silence";
  }
}

TEST(AudioClipTest, DamagedOrEmptyFilesGiveAnErrorAndNoClip) {
  const std::string good = FixtureBytes("tone_440_mono.opus");
  std::string scrambled = good;
  for (size_t i = good.size() / 3; i < good.size(); i += 7) scrambled[i] = static_cast<char>(~scrambled[i]);
  std::string wrong_magic = good;
  wrong_magic[0] = 'X';
  // The fixture is made in pages of 100 ms: two header pages, then six of audio.
  std::vector<size_t> pages;
  for (size_t at = good.find("OggS"); at != std::string::npos; at = good.find("OggS", at + 1))
    pages.push_back(at);
  ASSERT_EQ(pages.size(), 8u);
  const auto flipped_in_page = [&](size_t page) {
    std::string bytes = good;
    const size_t at = page + 1 < pages.size() ? (pages[page] + pages[page + 1]) / 2 : good.size() - 5;
    bytes[at] = static_cast<char>(~bytes[at]);
    return bytes;
  };
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"text", "these are not the sounds you are looking for"},
      {"header cut short", good.substr(0, 40)},
      {"no capture pattern", wrong_magic},
      {"scrambled audio pages", scrambled},
      {"first audio page damaged", flipped_in_page(2)},
      {"middle audio page damaged", flipped_in_page(4)},
      {"last audio page damaged", flipped_in_page(7)},
      {"a page missing", good.substr(0, pages[3]) + good.substr(pages[4])},
      {"cut at a page boundary", good.substr(0, pages[5])},
      {"cut inside a page", good.substr(0, pages[5] + 100)},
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
