/*
 * Builds a whole WAV file in memory as one string: the RIFF header, a format chunk, a frame-count
 * chunk, then the samples, each field low byte first. The data size is worked out first, because
 * the headers that carry it come before the samples.
 */
#include "engine/sound/wav.h"

#include <bit>
#include <cstdint>

namespace engine {
namespace {

constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kChannels = 2;
constexpr uint16_t kBitsPerSample = 32;

// WAV is little-endian throughout.
void PutLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

std::string EncodeWav(std::span<const float> samples, int sample_rate) {
  // A left-over half frame is dropped: 5 samples give 2 frames, and the loop below writes 4.
  const auto frames = static_cast<uint32_t>(samples.size() / kChannels);
  const uint32_t data_bytes = frames * kChannels * sizeof(float);
  const uint32_t block_align = kChannels * kBitsPerSample / 8;
  std::string out;
  out.reserve(58 + data_bytes);
  out += "RIFF";
  // The RIFF size leaves out its own first 8 bytes, hence 50 of the 58 header bytes: one frame
  // gives 58 here.
  PutLe(out, 50 + data_bytes, 4);
  out += "WAVEfmt ";
  PutLe(out, 18, 4);
  PutLe(out, kFormatFloat, 2);
  PutLe(out, kChannels, 2);
  PutLe(out, static_cast<uint32_t>(sample_rate), 4);
  PutLe(out, static_cast<uint32_t>(sample_rate) * block_align, 4);
  PutLe(out, block_align, 2);
  PutLe(out, kBitsPerSample, 2);
  PutLe(out, 0, 2);  // no extension
  // Formats other than integer PCM carry a fact chunk with the frame count.
  out += "fact";
  PutLe(out, 4, 4);
  PutLe(out, frames, 4);
  out += "data";
  PutLe(out, data_bytes, 4);
  for (size_t i = 0; i < size_t{frames} * kChannels; ++i) PutLe(out, std::bit_cast<uint32_t>(samples[i]), 4);
  return out;
}

}  // namespace engine
