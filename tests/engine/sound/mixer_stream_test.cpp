#include <gtest/gtest.h>

#include "engine/sound/mixer.h"
#include "engine/sound/recording_output.h"

namespace engine {
namespace {

// A stream whose frame i holds i / 100000 on both sides, up to a given length, counting what it gave.
struct RampStream {
  size_t length;
  size_t given = 0;
  size_t Read(float* stereo, size_t frames) {
    const size_t n = std::min(frames, length - given);
    for (size_t i = 0; i < n; ++i) stereo[i * 2] = stereo[i * 2 + 1] = static_cast<float>(given + i) / 100000;
    given += n;
    return n;
  }
};

TEST(MixerStreamTest, StreamsAreReadAtTheirOwnRateUnderTheListenerVolumeButNotItsPause) {
  const struct {
    int device_rate;
    float listener_volume;
  } cases[] = {{48000, 1}, {24000, 0.5f}, {44100, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device_rate);
    RecordingOutput output(c.device_rate);
    Mixer mixer(&output);
    RampStream ramp{.length = 4000};
    const int id = mixer.AddStream([&](float* s, size_t n) { return ramp.Read(s, n); });
    mixer.SetListenerVolume(c.listener_volume);
    mixer.SetListenerPaused(true);
    for (int frame = 0; frame < 6; ++frame) mixer.Update(1.0 / 60);
    // A tenth of a second is 4800 stream frames whatever the device's rate; the ramp gave 4000.
    EXPECT_EQ(ramp.given, 4000u);
    ASSERT_EQ(output.Frames(), static_cast<size_t>(c.device_rate / 10));
    const auto samples = output.Samples();
    const size_t mid = output.Frames() / 2;  // stream frame 2400
    EXPECT_NEAR(samples[mid * 2], 0.024f * c.listener_volume, 0.0002f);
    EXPECT_EQ(samples.back(), 0.0f) << "past the stream's end the block is silent";

    mixer.RemoveStream(id);
    EXPECT_EQ(mixer.StreamCount(), 0u);
    mixer.Update(1.0 / 60);
    EXPECT_EQ(ramp.given, 4000u);
  }
}

TEST(MixerStreamTest, WithoutADeviceAStreamIsNotRead) {
  Mixer mixer;
  RampStream ramp{.length = 100000};
  mixer.AddStream([&](float* s, size_t n) { return ramp.Read(s, n); });
  mixer.Update(0.5);
  EXPECT_EQ(ramp.given, 0u);
}

}  // namespace
}  // namespace engine
