/*
 * Feeds generated clips to a mixer, steps it by exact amounts of time and checks both what it
 * reports about each voice and the samples it hands to its output. A mixer without a device or
 * with an unavailable one must keep the same time as one that records, which is why several tests
 * run both ways. Voices are addressed by handles that may outlive them, and their sound passes
 * through voice gain, bus and listener before it reaches the output. Expected values come from
 * ramp clips, where a sample reveals its position, or constant clips, where it reveals the gain.
 */
#include "engine/sound/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <span>

#include "engine/sound/fixture_clips.h"
#include "engine/sound/recording_output.h"
#include "engine/sound/signal_measures.h"

namespace engine {
namespace {

using testing::ConstantClip;
using testing::FixtureClip;
using testing::RampClip;

constexpr int kRate = AudioClip::kSampleRate;
// The length of one clip frame in seconds, so a test can step the mixer by a whole number of
// frames.
constexpr double kFrame = 1.0 / kRate;

// A device that is there but switched off: it must never be fed.
class UnavailableOutput : public platform::AudioOutput {
 public:
  bool Available() const override { return false; }
  int SampleRate() const override { return kRate; }
  size_t FramesWanted() override { return 0; }
  // Reports a failure in whichever test is running, so a mixer that ignores Available() cannot
  // pass unnoticed.
  void Submit(const float*, size_t) override { ADD_FAILURE() << "submitted to an unavailable device"; }
};

// A mixer on a recording device at 48 kHz.
struct Recorded {
  // Has to stay declared before the mixer: members are built in order and destroyed in reverse, so
  // the output exists for as long as the mixer points at it.
  RecordingOutput output;
  Mixer mixer{&output};
  // Samples are interleaved left and right, so frame n has its left sample at 2n and its right one
  // at 2n + 1.
  float Left(size_t frame) const { return output.Samples()[frame * 2]; }
};

// 0: no device at all, -1: a device that is not available, else a recording device at that rate.
struct EndCase {
  float pitch;
  int device_rate;
};

// Test names may hold only letters, digits and underscores, so the pitch is written in tenths and
// the special rates get words: {0.5, 48000} becomes Pitch5TenthsRate48000.
std::string EndCaseName(const ::testing::TestParamInfo<EndCase>& info) {
  const int rate = info.param.device_rate;
  const std::string device = rate == 0  ? "NoDevice"
                             : rate < 0 ? "Unavailable"
                                        : "Rate" + std::to_string(rate);
  return "Pitch" + std::to_string(static_cast<int>(info.param.pitch * 10)) + "Tenths" + device;
}

class MixerEndTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(MixerEndTest, VoiceEndsWhenItsLengthOverPitchHasPassed) {
  const auto [pitch, device_rate] = GetParam();
  // Stays null for rate 0, and is declared before the mixer so that it outlives it.
  std::unique_ptr<platform::AudioOutput> output;
  if (device_rate > 0) output = std::make_unique<RecordingOutput>(device_rate);
  if (device_rate < 0) output = std::make_unique<UnavailableOutput>();
  Mixer mixer(output.get());
  const AudioClip clip = RampClip(4800);  // 0.1 s
  const VoiceHandle voice = mixer.Play(clip, {.pitch = pitch});
  // A clip of 0.1 s lasts 0.05 s at pitch 2 and 0.2 s at pitch 0.5.
  const double end = 0.1 / pitch;
  // Within two output frames of the end: the device's rate only rounds the last frame.
  const double rate = device_rate > 0 ? device_rate : kRate;
  mixer.Update(end - 2 / rate);
  EXPECT_TRUE(mixer.IsPlaying(voice));
  EXPECT_GT(mixer.TimeLeft(voice), 0);
  // Two frames should remain; the tolerance allows one frame of rounding and a little for floating
  // point.
  EXPECT_NEAR(mixer.TimeLeft(voice), 2 / rate, 1.01 / rate);
  mixer.Update(3 / rate);
  EXPECT_TRUE(mixer.IsFinished(voice));
  EXPECT_FALSE(mixer.IsPlaying(voice));
  // The cast gives null both without a device and for the unavailable one, so only recording cases
  // compare the frame count. The two steps add up to the end plus one frame: 4801 frames at pitch
  // 1 and 48 kHz.
  if (auto* recording = dynamic_cast<RecordingOutput*>(output.get())) {
    EXPECT_EQ(recording->Frames(), static_cast<size_t>(std::lround((end + 1 / rate) * rate)));
  }
}

INSTANTIATE_TEST_SUITE_P(PitchAndDevice, MixerEndTest,
                         ::testing::Values(EndCase{1, 0}, EndCase{2, 0}, EndCase{0.5f, 0}, EndCase{3, 0},
                                           EndCase{1, -1}, EndCase{2, -1}, EndCase{1, kRate},
                                           EndCase{2, kRate}, EndCase{0.5f, kRate}, EndCase{3, kRate},
                                           EndCase{1, 44100}, EndCase{2, 44100}),
                         EndCaseName);

TEST(MixerTest, FinishedIsExactToTheFrame) {
  for (bool device : {false, true}) {
    RecordingOutput output;
    Mixer mixer(device ? &output : nullptr);
    const AudioClip clip = RampClip(10);
    const VoiceHandle voice = mixer.Play(clip);
    // Stops one frame short of the clip's ten, so ending a frame early or a frame late both fail.
    mixer.Update(9 * kFrame);
    EXPECT_FALSE(mixer.IsFinished(voice)) << "device " << device;
    mixer.Update(kFrame);
    EXPECT_TRUE(mixer.IsFinished(voice)) << "device " << device;
    if (device) {
      // Index 18 is the left sample of frame 9, which holds (9 + 1) / 20 = 0.5.
      EXPECT_FLOAT_EQ(output.Samples()[18], 0.5f) << "the last frame is heard";
    }
  }
}

TEST(MixerTest, TimeLeftIsRemainingLengthOverPitch) {
  Mixer mixer;
  const AudioClip clip = RampClip(9600);  // 0.2 s
  const VoiceHandle voice = mixer.Play(clip, {.pitch = 2});
  // 0.05 s at pitch 2 uses up 0.1 s of the clip. The 0.1 s that remain last 0.05 s at pitch 2,
  // 0.033 s at pitch 3 and 0.2 s at pitch 0.5, so a change of pitch shows at once without another
  // update.
  mixer.Update(0.05);
  EXPECT_NEAR(mixer.Position(voice), 0.1, 1e-9);
  EXPECT_NEAR(mixer.TimeLeft(voice), 0.05, 1e-9);
  mixer.SetPitch(voice, 3);
  EXPECT_NEAR(mixer.TimeLeft(voice), 0.1 / 3, 1e-9);
  mixer.SetPitch(voice, 0.5f);
  EXPECT_NEAR(mixer.TimeLeft(voice), 0.2, 1e-9);
  mixer.SetPitch(voice, 7);  // beyond the range: clamped to 3
  EXPECT_NEAR(mixer.TimeLeft(voice), 0.1 / 3, 1e-9);
  mixer.SetPitch(voice, -1);  // below the range: clamped to 0, which never reaches the end
  EXPECT_EQ(mixer.TimeLeft(voice), std::numeric_limits<double>::infinity());
}

TEST(MixerTest, PitchZeroHoldsThePositionSilentlyWithoutEnding) {
  Recorded r;
  const AudioClip clip = ConstantClip(4800, 0.5f);
  const VoiceHandle voice = r.mixer.Play(clip);
  r.mixer.Update(0.05);
  r.mixer.SetPitch(voice, 0);
  r.mixer.Update(1.0);
  EXPECT_TRUE(r.mixer.IsPlaying(voice));
  EXPECT_NEAR(r.mixer.Position(voice), 0.05, 1e-9);
  // The first 0.05 s filled 2400 frames, so this one lies 100 frames into the stretch mixed at
  // pitch 0. A voice repeating its held sample would give 0.5 here.
  EXPECT_EQ(r.Left(2400 + 100), 0.0f) << "a held voice makes no sound";
  r.mixer.SetPitch(voice, 1);
  r.mixer.Update(0.05);
  EXPECT_TRUE(r.mixer.IsFinished(voice));
}

TEST(MixerTest, PitchResamplesBetweenFrames) {
  Recorded r;
  const AudioClip clip = RampClip(100);  // frame i holds (i + 1) / 200
  r.mixer.Play(clip, {.pitch = 0.5f});
  r.mixer.Update(8 * kFrame);
  // Output frame n reads clip position n / 2. Frame 1 falls halfway between 0.005 and 0.01 and is
  // blended to 0.0075.
  const float expected[] = {0.005f, 0.0075f, 0.01f, 0.0125f, 0.015f, 0.0175f, 0.02f, 0.0225f};
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_NEAR(r.Left(i), expected[i], 1e-6) << "frame " << i;
    EXPECT_NEAR(r.output.Samples()[i * 2 + 1], -expected[i], 1e-6) << "frame " << i;
  }
  // Halfway past the last frame: a looping voice leans towards its first frame, another holds.
  for (bool loop : {false, true}) {
    Recorded wrap;
    wrap.mixer.Play(clip, {.pitch = 0.5f, .loop = loop});
    wrap.mixer.Update(200 * kFrame);
    // Output frame 199 reads position 99.5, past the last frame's 0.5. Looping blends it with the
    // first frame's 0.005 to 0.2525; without a loop there is no next frame and 0.5 is kept.
    EXPECT_NEAR(wrap.Left(199), loop ? (0.5f + 0.005f) / 2 : 0.5f, 1e-6) << "loop " << loop;
  }
}

// At pitch 1 on a device at the clips' rate a voice plays its clip's own samples, scaled by its
// gain and nothing else, across blocks and loops; from between two frames it still blends them.
TEST(MixerTest, AtTheClipsOwnRateTheSamplesPassUntouched) {
  const AudioClip clip = RampClip(100);
  const std::span<const float> samples = clip.Samples();
  Recorded r;
  r.mixer.Play(clip, {.volume = 0.5f, .loop = true});
  r.mixer.Update(1250 * kFrame);  // more than two blocks, twelve passes
  ASSERT_EQ(r.output.Samples().size(), 1250u * 2);
  // One pass is 100 stereo frames, hence 200 samples. The comparison is exact on purpose: any
  // resampling or rounding at the clip's own rate would show.
  for (size_t i = 0; i < 1250 * 2; ++i)
    ASSERT_EQ(r.output.Samples()[i], samples[i % 200] * 0.5f) << "sample " << i;

  Recorded between;
  const VoiceHandle voice = between.mixer.Play(clip);
  // Halfway between frames 10 and 11, whose left samples are at 20 and 22. Moving at pitch 1 keeps
  // that half-frame offset for the next output frame as well.
  between.mixer.SetPosition(voice, 10.5 * kFrame);
  between.mixer.Update(2 * kFrame);
  EXPECT_NEAR(between.Left(0), (samples[20] + samples[22]) / 2, 1e-7);
  EXPECT_NEAR(between.Left(1), (samples[22] + samples[24]) / 2, 1e-7);
}

TEST(MixerTest, LoopingVoiceWrapsAndNeverFinishes) {
  Recorded r;
  const AudioClip clip = RampClip(100);
  const VoiceHandle voice = r.mixer.Play(clip, {.loop = true});
  r.mixer.Update(1030 * kFrame);
  EXPECT_TRUE(r.mixer.IsPlaying(voice));
  // 1030 frames are ten whole passes and 30 frames.
  EXPECT_NEAR(r.mixer.Position(voice), 30 * kFrame, 1e-9);
  // Picks the frames around the first and the tenth wrap: 99 must hold the clip's last value, 100
  // / 200, and 100 its first, 1 / 200.
  for (size_t i : {99u, 100u, 101u, 999u, 1000u, 1029u}) {
    EXPECT_FLOAT_EQ(r.Left(i), static_cast<float>(i % 100 + 1) / 200) << "frame " << i;
  }
  // Without a device too, and across a step many passes long.
  Mixer quiet;
  const VoiceHandle silent = quiet.Play(clip, {.pitch = 3, .loop = true});
  // An hour at pitch 3 covers 10800 s of a clip about 2 ms long, over five million passes in one
  // step, and the position must still land inside the clip.
  quiet.Update(3600);
  EXPECT_TRUE(quiet.IsPlaying(silent));
  EXPECT_LT(quiet.Position(silent), clip.LengthSeconds());
}

TEST(MixerTest, VoicePausedAtItsFirstSampleIsNotFinished) {
  Recorded r;
  const AudioClip clip = ConstantClip(480, 0.5f);  // 10 ms
  // Covers both ways of standing at position zero: started paused, and paused before any update.
  // Neither may be taken for a voice that has ended.
  const VoiceHandle started_paused = r.mixer.Play(clip, {.paused = true});
  const VoiceHandle paused_after = r.mixer.Play(clip);
  r.mixer.Pause(paused_after);
  r.mixer.Update(1.0);
  for (VoiceHandle v : {started_paused, paused_after}) {
    EXPECT_FALSE(r.mixer.IsFinished(v));
    EXPECT_FALSE(r.mixer.IsPlaying(v));
    EXPECT_EQ(r.mixer.Position(v), 0);
  }
  EXPECT_EQ(testing::Peak(r.output.Samples()), 0.0f);
  r.mixer.Resume(started_paused);
  // The full second spent paused must not count: after resuming, the voice still needs all 480 of
  // its frames, and the last one is stepped alone.
  r.mixer.Update(479 * kFrame);
  EXPECT_TRUE(r.mixer.IsPlaying(started_paused));
  r.mixer.Update(kFrame);
  EXPECT_TRUE(r.mixer.IsFinished(started_paused));
  EXPECT_FALSE(r.mixer.IsFinished(paused_after));
}

TEST(MixerTest, ListenerPauseHoldsAllButVoicesThatIgnoreIt) {
  Recorded r;
  const AudioClip story = ConstantClip(48000, 0.2f);
  const AudioClip menu = ConstantClip(48000, 0.4f);
  const VoiceHandle held = r.mixer.Play(story);
  // Paused by itself as well as by the listener, to show that the two pauses are kept apart.
  const VoiceHandle kept_paused = r.mixer.Play(story, {.paused = true});
  const VoiceHandle ignoring = r.mixer.Play(menu, {.ignore_listener_pause = true});
  r.mixer.SetListenerPaused(true);
  r.mixer.Update(0.25);
  EXPECT_FALSE(r.mixer.IsPlaying(held));
  EXPECT_FALSE(r.mixer.IsFinished(held));
  EXPECT_EQ(r.mixer.Position(held), 0);
  EXPECT_TRUE(r.mixer.IsPlaying(ignoring));
  EXPECT_NEAR(r.mixer.Position(ignoring), 0.25, 1e-9);
  EXPECT_FLOAT_EQ(r.Left(100), 0.4f) << "only the ignoring voice is heard";

  r.mixer.SetListenerPaused(false);
  r.mixer.Update(0.25);
  EXPECT_TRUE(r.mixer.IsPlaying(held));
  EXPECT_NEAR(r.mixer.Position(held), 0.25, 1e-9);
  EXPECT_FALSE(r.mixer.IsPlaying(kept_paused)) << "its own pause outlasts the listener's";
  // The first update filled 12000 frames, so this one is from the second, where the story's 0.2
  // adds to the menu's 0.4.
  EXPECT_FLOAT_EQ(r.Left(12000 + 100), 0.6f);
}

TEST(MixerTest, StaleHandleNeverTouchesTheVoiceThatReusesItsSlot) {
  Mixer mixer;
  const AudioClip short_clip = RampClip(10);
  const AudioClip long_clip = RampClip(48000);
  const VoiceHandle old_voice = mixer.Play(short_clip);
  // 0.01 s is 480 frames, far beyond the clip's ten, so the voice ends and its slot is free for
  // the next Play.
  mixer.Update(0.01);
  ASSERT_TRUE(mixer.IsFinished(old_voice));
  const VoiceHandle new_voice = mixer.Play(long_clip);
  ASSERT_EQ(new_voice.slot, old_voice.slot) << "the fixture must reuse the slot";

  // Changes everything that can be changed through the old handle. The slot is the same for both
  // voices, so the mixer must tell the handles apart by something else.
  mixer.SetVolume(old_voice, 0.1f);
  mixer.SetPitch(old_voice, 3);
  mixer.SetLoop(old_voice, true);
  mixer.Pause(old_voice);
  mixer.SetPosition(old_voice, 0.5);
  mixer.Stop(old_voice);
  // Questions asked with a stale handle get the answers of an ended voice: finished, no settings,
  // and zero for both times.
  EXPECT_FALSE(mixer.IsPlaying(old_voice));
  EXPECT_TRUE(mixer.IsFinished(old_voice));
  EXPECT_FALSE(mixer.Settings(old_voice));
  EXPECT_EQ(mixer.Position(old_voice), 0);
  EXPECT_EQ(mixer.TimeLeft(old_voice), 0);

  EXPECT_TRUE(mixer.IsPlaying(new_voice));
  const auto settings = mixer.Settings(new_voice);
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->volume, 1);
  EXPECT_EQ(settings->pitch, 1);
  EXPECT_FALSE(settings->loop);
  // No update has run since the new voice started, so any position but zero would come from the
  // SetPosition through the old handle.
  EXPECT_EQ(mixer.Position(new_voice), 0);
  EXPECT_TRUE(mixer.IsFinished(VoiceHandle{})) << "the null handle names no voice";
}

TEST(MixerTest, ReleasedClipPlaysOnToItsEnd) {
  Recorded r;
  auto clip = std::make_optional(FixtureClip("tone_440_mono.opus"));
  const VoiceHandle voice = r.mixer.Play(*clip);
  // Drops the test's own clip while the voice is sounding, so the rest of the 0.5 s tone depends
  // on the samples the voice keeps alive.
  clip.reset();
  r.mixer.Update(0.25);
  EXPECT_TRUE(r.mixer.IsPlaying(voice));
  r.mixer.Update(0.25);
  EXPECT_TRUE(r.mixer.IsFinished(voice));
  // The tolerance leaves room for Opus being lossy.
  EXPECT_NEAR(testing::ToneAmplitude(r.output.Samples(), 1, 440, kRate), 0.5, 0.05);
}

TEST(MixerTest, SetPositionMovesWithinTheClip) {
  const struct {
    double seconds;
    bool loop;
    double expected;
  } cases[] = {
      {0.05, false, 0.05}, {-1, false, 0}, {5, false, 0.1}, {0.25, true, 0.05}, {std::nan(""), false, 0},
  };
  const AudioClip clip = RampClip(4800);
  for (const auto& c : cases) {
    Mixer mixer;
    const VoiceHandle voice = mixer.Play(clip, {.loop = c.loop});
    mixer.SetPosition(voice, c.seconds);
    EXPECT_NEAR(mixer.Position(voice), c.expected, 1e-9) << c.seconds;
    EXPECT_NEAR(mixer.TimeLeft(voice), 0.1 - c.expected, 1e-9) << c.seconds;
  }
  Recorded r;
  const VoiceHandle voice = r.mixer.Play(clip);
  r.mixer.SetPosition(voice, 0.05);
  // From 0.05 s, frame 2400, there are 2400 frames left. Stepping 2399 leaves the voice playing on
  // its last one, and frame 2400 holds 2401 / 9600.
  r.mixer.Update(2399 * kFrame);
  EXPECT_FLOAT_EQ(r.Left(0), 2401.0f / 9600) << "playing resumes from the new position";
  EXPECT_TRUE(r.mixer.IsPlaying(voice));
  r.mixer.Update(kFrame);
  EXPECT_TRUE(r.mixer.IsFinished(voice));
}

TEST(MixerTest, FramesMixedCoverTheTimeGivenWithTheFractionCarried) {
  for (int rate : {48000, 44100, 22050}) {
    RecordingOutput output(rate);
    Mixer mixer(&output);
    // 1 ms is 44.1 frames at 44100 Hz. Without carrying the fraction, a thousand steps would give
    // 44000 frames instead of 44100.
    for (int i = 0; i < 1000; ++i) mixer.Update(0.001);
    EXPECT_EQ(output.Frames(), static_cast<size_t>(rate)) << rate;
  }
}

TEST(MixerTest, StallAdvancesFullyButMixesOnlyItsEnd) {
  Recorded r;
  const AudioClip clip = RampClip(48000 * 20);
  const VoiceHandle voice = r.mixer.Play(clip);
  r.mixer.Update(10);
  EXPECT_NEAR(r.mixer.Position(voice), 10, 1e-9);
  EXPECT_LT(r.output.Frames(), static_cast<size_t>(kRate)) << "a stall queues no backlog";
  // Ten seconds in, the last frame played is 479999, which holds 480000 / 1920000 = 0.25. Mixing
  // the start of the step instead would leave a much smaller value here.
  EXPECT_FLOAT_EQ(r.Left(r.output.Frames() - 1), 10.0f / 40) << "the mixed part is the step's end";
}

TEST(MixerTest, GainIsVolumeTimesListenerVolumeUnlessMuted) {
  const struct {
    float volume;
    bool muted;
    float listener;
    // The clip holds 0.5, so volume 0.5 under listener 0.5 gives 0.125. Volumes of 2 and -1 behave
    // like 1 and 0.
    float expected;
  } cases[] = {
      {1, false, 1, 0.5f}, {0.5f, false, 1, 0.25f}, {0.5f, false, 0.5f, 0.125f},
      {1, true, 1, 0},     {2, false, 1, 0.5f},     {-1, false, 1, 0},
      {1, false, 0, 0},
  };
  const AudioClip clip = ConstantClip(4800, 0.5f);
  for (const auto& c : cases) {
    Recorded r;
    r.mixer.SetListenerVolume(c.listener);
    r.mixer.Play(clip, {.volume = c.volume, .muted = c.muted});
    r.mixer.Update(0.01);
    EXPECT_FLOAT_EQ(r.Left(10), c.expected) << c.volume << " " << c.muted << " " << c.listener;
  }
}

TEST(MixerTest, EachBusHasItsOwnVolumeAndMuteBetweenItsVoicesAndTheListener) {
  Recorded r;
  const Mixer::BusId music = r.mixer.Bus("MUSIC");
  const Mixer::BusId voice = r.mixer.Bus("VOICE");
  // Asking for a name again gives the same bus, so callers can look it up without keeping the id;
  // an empty name means no bus.
  EXPECT_EQ(r.mixer.Bus("MUSIC"), music);
  EXPECT_NE(music, voice);
  EXPECT_EQ(r.mixer.Bus(""), Mixer::kNoBus);
  r.mixer.Play(ConstantClip(48000, 0.4f), {.bus = music});
  const VoiceHandle line = r.mixer.Play(ConstantClip(48000, 0.2f), {.bus = voice});
  r.mixer.Play(ConstantClip(48000, 0.05f), {.bus = 999});  // no such bus: straight to the listener
  const struct {
    float music_volume;
    bool music_muted;
    bool voice_muted;
    float listener;
    float expected;
  } cases[] = {
      {1, false, false, 1, 0.65f},  {0.5f, false, false, 1, 0.45f},     {1, true, false, 1, 0.25f},
      {1, false, true, 1, 0.45f},   {0.5f, false, false, 0.5f, 0.225f}, {2, false, false, 1, 0.65f},
      {-1, false, false, 1, 0.25f},
  };
  for (const auto& c : cases) {
    r.mixer.SetBusVolume(music, c.music_volume);
    r.mixer.SetBusMuted(music, c.music_muted);
    r.mixer.SetBusMuted(voice, c.voice_muted);
    r.mixer.SetListenerVolume(c.listener);
    r.mixer.Update(0.01);
    // The voices play on across the cases, so the last recorded frame is the one sure to be mixed
    // with this case's settings.
    EXPECT_NEAR(r.Left(r.output.Frames() - 1), c.expected, 1e-6)
        << c.music_volume << " " << c.music_muted << " " << c.voice_muted << " " << c.listener;
  }
  // A voice moved to another bus is heard at that bus's level from then on.
  r.mixer.SetBusVolume(music, 0.5f);
  r.mixer.SetBusMuted(voice, true);
  r.mixer.SetListenerVolume(1);
  // The voice leaves a muted bus for one at half volume, so its 0.2 becomes 0.1 rather than
  // silence, beside the music's 0.4 x 0.5 and the unrouted 0.05.
  r.mixer.SetBus(line, music);
  r.mixer.Update(0.01);
  EXPECT_NEAR(r.Left(r.output.Frames() - 1), 0.2f + 0.1f + 0.05f, 1e-6);
  EXPECT_TRUE(r.mixer.BusMuted(voice));
  EXPECT_FLOAT_EQ(r.mixer.BusVolume(Mixer::kNoBus), 1);
}

TEST(MixerTest, BusesBeyondTheLimitGoStraightToTheListener) {
  Mixer mixer;
  for (size_t i = 0; i < Mixer::kMaxBuses; ++i)
    ASSERT_NE(mixer.Bus("bus " + std::to_string(i)), Mixer::kNoBus);
  EXPECT_EQ(mixer.Bus("one too many"), Mixer::kNoBus);
  // A full table still has to find the buses it already holds.
  EXPECT_NE(mixer.Bus("bus 0"), Mixer::kNoBus);
}

TEST(MixerTest, RefusesVoicesBeyondItsLimitUntilOneEnds) {
  Mixer mixer;
  const AudioClip clip = RampClip(480);
  // A started voice is not finished, so this also checks that every Play up to the limit was
  // accepted.
  for (size_t i = 0; i < Mixer::kMaxVoices; ++i) ASSERT_FALSE(mixer.IsFinished(mixer.Play(clip)));
  // A refused Play still returns a handle, one that counts as finished from the start, so callers
  // need no separate error path.
  EXPECT_TRUE(mixer.IsFinished(mixer.Play(clip)));
  // The clips last exactly 0.01 s, so this single step ends all of them and frees their slots.
  mixer.Update(0.01);
  EXPECT_EQ(mixer.VoiceCount(), 0u);
  EXPECT_FALSE(mixer.IsFinished(mixer.Play(clip)));
}

}  // namespace
}  // namespace engine
