#pragma once
#include <span>
#include <string>

namespace engine {

// The bytes of a WAV file holding interleaved stereo 32-bit float samples, as any sound editor
// reads them; write it with platform::WriteFileAtomically.
std::string EncodeWav(std::span<const float> interleaved_stereo, int sample_rate);

}  // namespace engine
