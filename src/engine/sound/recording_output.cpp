/*
 * Appends each submitted block to one buffer, two samples to a frame.
 */
#include "engine/sound/recording_output.h"

namespace engine {

void RecordingOutput::Submit(const float* interleaved_stereo, size_t frames) {
  samples_.insert(samples_.end(), interleaved_stereo, interleaved_stereo + frames * 2);
}

}  // namespace engine
