#pragma once
#include <cstddef>

namespace platform {

// The sound device as a sink of interleaved stereo float samples. The engine mixes; the
// device only plays. Without a device Available() is false and the engine mixes nothing, but
// its sounds still advance in game time.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual bool Available() const = 0;
  virtual int SampleRate() const = 0;
  // How many stereo frames the device would take now to stay about 60 ms ahead.
  virtual size_t FramesWanted() = 0;
  virtual void Submit(const float* interleaved_stereo, size_t frames) = 0;
};

}  // namespace platform
