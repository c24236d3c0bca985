/*
 * Checks that the audio output asks for a short lead of sound and less once fed, or for nothing
 * without a device.
 */
#include "platform/sdl/openal_audio_output.h"

#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(OpenAlAudioOutput, QueuesAboutSixtyMillisecondsAhead) {
  OpenAlAudioOutput audio(48000);
  if (!audio.Available()) {
    EXPECT_EQ(audio.FramesWanted(), 0u);
    audio.Submit(nullptr, 0);
    GTEST_SKIP() << "no sound device";
  }
  const size_t first = audio.FramesWanted();
  // 0.06 × 48000 = 2880 frames, each two floats.
  EXPECT_NEAR(static_cast<double>(first), 0.06 * 48000, 10);
  std::vector<float> tone(first * 2, 0.25f);
  audio.Submit(tone.data(), first);
  EXPECT_LT(audio.FramesWanted(), first / 2);
}

}  // namespace
}  // namespace platform
