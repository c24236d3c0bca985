#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/sound/mixer.h"
#include "platform/audio_output.h"

namespace engine {
namespace {

// A device that takes the frames and drops them, so only the mixing is measured.
class DiscardingOutput : public platform::AudioOutput {
 public:
  bool Available() const override { return true; }
  int SampleRate() const override { return AudioClip::kSampleRate; }
  size_t FramesWanted() override { return 0; }
  void Submit(const float* samples, size_t) override { benchmark::DoNotOptimize(samples); }
};

AudioClip Tone(double hertz, double seconds) {
  const auto frames = static_cast<size_t>(seconds * AudioClip::kSampleRate);
  std::vector<float> samples(frames * 2);
  for (size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / AudioClip::kSampleRate;
    samples[i * 2] = samples[i * 2 + 1] =
        static_cast<float>(0.1 * std::sin(2 * std::numbers::pi * hertz * t));
  }
  return *AudioClip::FromSamples("tone", std::move(samples));
}

// One second of sound, in game frames of 1/60 s, from 32 looping voices at assorted pitches.
void MixThirtyTwoVoicesForOneSecond(benchmark::State& state) {
  constexpr int kVoices = 32;
  const AudioClip clip = Tone(440, 2.0);
  DiscardingOutput output;
  Mixer mixer(&output);
  for (int i = 0; i < kVoices; ++i) {
    mixer.Play(clip, {.volume = 0.5f, .pitch = state.range(0) ? 0.5f + 0.07f * i : 1.0f, .loop = true});
  }
  for (auto _ : state) {
    for (int frame = 0; frame < 60; ++frame) mixer.Update(1.0 / 60);
  }
  state.SetItemsProcessed(state.iterations() * kVoices * AudioClip::kSampleRate);
}
BENCHMARK(MixThirtyTwoVoicesForOneSecond)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("varied_pitch")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
