#pragma once
#include <deque>
#include <vector>

#include "platform/audio_output.h"

namespace platform {

// The sound card through OpenAL: one streaming source fed with queued buffers. Float samples
// go straight in where the driver takes them, else as 16-bit.
class OpenAlAudioOutput : public AudioOutput {
 public:
  explicit OpenAlAudioOutput(int sample_rate = 48000);
  ~OpenAlAudioOutput() override;
  OpenAlAudioOutput(const OpenAlAudioOutput&) = delete;
  OpenAlAudioOutput& operator=(const OpenAlAudioOutput&) = delete;

  bool Available() const override { return context_ != nullptr; }
  int SampleRate() const override { return sample_rate_; }
  size_t FramesWanted() override;
  void Submit(const float* interleaved_stereo, size_t frames) override;

 private:
  void Reclaim();

  int sample_rate_;
  void* device_ = nullptr;   // ALCdevice
  void* context_ = nullptr;  // ALCcontext
  unsigned source_ = 0;
  bool float_format_ = false;
  std::deque<std::pair<unsigned, size_t>> queued_;  // buffer and its frames, oldest first
  std::vector<unsigned> free_buffers_;
  std::vector<short> converted_;
};

}  // namespace platform
