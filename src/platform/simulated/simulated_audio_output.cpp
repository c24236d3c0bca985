#include "platform/simulated/simulated_audio_output.h"

#include <cmath>

namespace platform {

SimulatedAudioOutput::SimulatedAudioOutput(const Clock& clock, bool recording, int sample_rate)
    : clock_(clock), recording_(recording), sample_rate_(sample_rate) {}

size_t SimulatedAudioOutput::FramesWanted() {
  constexpr double kLeadSeconds = 0.06;
  if (!recording_) return 0;
  // The device has played up to the clock's time and wants to be kLeadSeconds ahead of it.
  const auto target = static_cast<size_t>(std::llround((clock_.RealSeconds() + kLeadSeconds) * sample_rate_));
  const size_t submitted = samples_.size() / 2;
  return target > submitted ? target - submitted : 0;
}

void SimulatedAudioOutput::Submit(const float* interleaved_stereo, size_t frames) {
  if (recording_) samples_.insert(samples_.end(), interleaved_stereo, interleaved_stereo + frames * 2);
}

}  // namespace platform
