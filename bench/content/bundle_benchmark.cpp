// Opening a bundle (reading and checking every entry) and decoding its voice lines, on the
// game's own Russian voice packed as the bundle server would serve it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bundle_packer.h"
#include "content/bundles/asset_bundle.h"
#include "engine/sound/audio_clip.h"

namespace {

// Packed on the first call and kept for the life of the process, so both benchmarks read the same
// bytes and neither times the packing. An empty string means that the folder could not be read or
// the bundle could not be made.
const std::string& RussianVoice() {
  static const std::string bundle = [] {
    const char* source = std::getenv("LAMPLIGHT_SOURCE");
    auto entries =
        pack::ReadFolder(std::string(source ? source : ".") + "/assets/Sounds/MultiLanguage/Russian");
    return entries ? pack::MakeBundle(std::move(*entries)).value_or("") : std::string();
  }();
  return bundle;
}

void BM_OpenVoiceBundle(benchmark::State& state) {
  const std::string& bytes = RussianVoice();
  if (bytes.empty()) {
    state.SkipWithError("no voice folder: set LAMPLIGHT_SOURCE to the source tree");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(engine::AssetBundle::Open("russian.locale", bytes));
  // Every pass opens the whole bundle again, so passes times its size gives a rate in bytes a
  // second.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_OpenVoiceBundle)->Unit(benchmark::kMillisecond);

void BM_DecodeVoiceBundle(benchmark::State& state) {
  auto bundle = engine::AssetBundle::Open("russian.locale", RussianVoice());
  if (!bundle) {
    state.SkipWithError("no voice bundle");
    return;
  }
  // Listed once, outside the timed loop. One pass decodes every clip, so the time is for the whole
  // pack: 200 ms with a "clips" counter of 100 would be 2 ms a clip.
  const auto names = bundle->AllAssetNames();
  for (auto _ : state) {
    for (const std::string& name : names)
      benchmark::DoNotOptimize(engine::AudioClip::FromOpus(name, *bundle->LoadAsset(name)));
  }
  state.counters["clips"] = static_cast<double>(names.size());
}
BENCHMARK(BM_DecodeVoiceBundle)->Unit(benchmark::kMillisecond);

}  // namespace
