#pragma once
#include <span>
#include <vector>

#include "platform/audio_output.h"

namespace engine {

// A sound device that keeps everything it is given, for measuring a mix or saving it with
// EncodeWav. Always available; takes whatever is submitted.
class RecordingOutput : public platform::AudioOutput {
 public:
  explicit RecordingOutput(int sample_rate = 48000) : sample_rate_(sample_rate) {}

  bool Available() const override { return true; }
  int SampleRate() const override { return sample_rate_; }
  size_t FramesWanted() override { return static_cast<size_t>(sample_rate_) * 60 / 1000; }
  void Submit(const float* interleaved_stereo, size_t frames) override;

  // Interleaved stereo, everything submitted so far.
  std::span<const float> Samples() const { return samples_; }
  size_t Frames() const { return samples_.size() / 2; }
  void Clear() { samples_.clear(); }

 private:
  int sample_rate_;
  std::vector<float> samples_;
};

}  // namespace engine
