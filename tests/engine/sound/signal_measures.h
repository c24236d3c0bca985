#pragma once
#include <cmath>
#include <complex>
#include <numbers>
#include <span>

namespace engine::testing {

// Largest magnitude over both channels of interleaved stereo.
inline float Peak(std::span<const float> stereo) {
  float peak = 0;
  for (float s : stereo) peak = std::max(peak, std::fabs(s));
  return peak;
}

// Amplitude of one sine frequency in one channel (0 left, 1 right) of interleaved stereo, by
// correlating with that frequency; exact for whole periods.
inline double ToneAmplitude(std::span<const float> stereo, int channel, double hertz, int sample_rate) {
  std::complex<double> sum = 0;
  const size_t frames = stereo.size() / 2;
  const double w = 2 * std::numbers::pi * hertz / sample_rate;
  for (size_t i = 0; i < frames; ++i) {
    sum += static_cast<double>(stereo[i * 2 + channel]) * std::polar(1.0, -w * static_cast<double>(i));
  }
  return frames ? 2 * std::abs(sum) / static_cast<double>(frames) : 0;
}

}  // namespace engine::testing
