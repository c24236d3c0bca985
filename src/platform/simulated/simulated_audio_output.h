#pragma once
#include <vector>

#include "platform/audio_output.h"
#include "platform/clock.h"

namespace platform {

// A sound device paced by the stepped clock. Unavailable, or recording: then it keeps every
// sample submitted, so a test can measure the mix.
class SimulatedAudioOutput : public AudioOutput {
 public:
  SimulatedAudioOutput(const Clock& clock, bool recording, int sample_rate = 48000);
  bool Available() const override { return recording_; }
  int SampleRate() const override { return sample_rate_; }
  size_t FramesWanted() override;
  void Submit(const float* interleaved_stereo, size_t frames) override;
  // Interleaved stereo, as submitted.
  const std::vector<float>& Samples() const { return samples_; }

 private:
  const Clock& clock_;
  bool recording_;
  int sample_rate_;
  std::vector<float> samples_;
};

}  // namespace platform
