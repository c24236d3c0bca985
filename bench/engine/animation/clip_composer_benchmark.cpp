#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/clip_composer.h"

namespace engine {
namespace {

// Composing the shipped biped clips as a story's load would: an eight-second idle and a
// ten-second sleep of every bone, and a one-shot yawn. Run from the repository's folder.
void ComposeClip(benchmark::State& state, const char* clip) {
  const std::filesystem::path root = "assets";
  if (!std::filesystem::exists(root / clip)) {
    state.SkipWithError("run from the repository's folder");
    return;
  }
  std::vector<SceneError> errors;
  const YAML::Node rigs = YAML::LoadFile((root / Rig::kResource).string())["rigs"];
  auto rig = Rig::Read("rigs.yaml", "biped", rigs["biped"], errors);
  auto poses = PoseSet::Read("poses.yaml", YAML::LoadFile((root / PoseSet::ResourceOf("biped")).string()),
                             *rig, errors);
  const YAML::Node node = YAML::LoadFile((root / clip).string());
  size_t keys = 0;
  for (auto _ : state) {
    auto composed = ClipComposer::Compose(clip, node, *rig, *poses, errors);
    keys = 0;
    for (const ClipCurve& c : composed->curves) keys += c.curve.Keys().size();
    benchmark::DoNotOptimize(composed);
  }
  state.counters["keys"] = double(keys);
}
BENCHMARK_CAPTURE(ComposeClip, idle, "animation/biped/idle.yaml")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComposeClip, sleep, "animation/biped/sleep.yaml")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComposeClip, yawn, "animation/bear/yawn.yaml")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
