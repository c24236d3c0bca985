#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/sound/audio_clip.h"

namespace engine::testing {

// Bytes of a file in tests/data/sound/ of the source tree the tests were configured from.
inline std::string FixtureBytes(const std::string& file) {
  const char* root = std::getenv("LAMPLIGHT_SOURCE");
  if (!root) ADD_FAILURE() << "LAMPLIGHT_SOURCE is not set";
  const std::string path = std::string(root ? root : ".") + "/tests/data/sound/" + file;
  std::ifstream in(path, std::ios::binary);
  if (!in) ADD_FAILURE() << "cannot read " << path;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline AudioClip FixtureClip(const std::string& file) {
  std::string error;
  auto clip = AudioClip::FromOpus(file, FixtureBytes(file), &error);
  if (!clip) ADD_FAILURE() << error;
  return clip ? *clip : *AudioClip::FromSamples(file, {0, 0});
}

// A clip whose frame i holds (i + 1) / frames / 2 on the left and its negation on the right, so
// every output sample tells which clip position it came from; it stays below the limiter's knee.
inline AudioClip RampClip(size_t frames) {
  std::vector<float> samples;
  for (size_t i = 0; i < frames; ++i) {
    const float v = static_cast<float>(i + 1) / static_cast<float>(frames * 2);
    samples.push_back(v);
    samples.push_back(-v);
  }
  return *AudioClip::FromSamples("ramp", std::move(samples));
}

inline AudioClip ConstantClip(size_t frames, float value) {
  return *AudioClip::FromSamples("constant", std::vector<float>(frames * 2, value));
}

}  // namespace engine::testing
