/*
 * Measures the two costs of composed clips: turning a clip's YAML into curves with the help of a
 * rig and its poses, and then stepping animators that play the result. The first benchmark
 * composes inside its timed loop. The second composes once, puts the clip in the shared library,
 * builds a cast of full skeletons and times only the steps. Both find their files relative to the
 * working folder and skip when the clip is not there.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_composer.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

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
  // The rig, the poses and the clip are all parsed before the loop, so the time is that of
  // composing and counting keys, without file reading.
  const YAML::Node node = YAML::LoadFile((root / clip).string());
  size_t keys = 0;
  for (auto _ : state) {
    auto composed = ClipComposer::Compose(clip, node, *rig, *poses, errors);
    // Started again on each pass, so the counter tells the keys of one composed clip and does not
    // grow with the number of passes.
    keys = 0;
    for (const ClipCurve& c : composed->curves) keys += c.curve.Keys().size();
    benchmark::DoNotOptimize(composed);
  }
  state.counters["keys"] = double(keys);
}
BENCHMARK_CAPTURE(ComposeClip, idle, "animation/biped/idle.yaml")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComposeClip, sleep, "animation/biped/sleep.yaml")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComposeClip, yawn, "animation/bear/yawn.yaml")->Unit(benchmark::kMillisecond);

// One animation step over a cast playing the composed idle, which writes every bone's turn.
void ComposedIdleStep(benchmark::State& state) {
  const std::filesystem::path root = "assets";
  if (!std::filesystem::exists(root / "animation/biped/idle.yaml")) {
    state.SkipWithError("run from the repository's folder");
    return;
  }
  // The world, the clip library and the animation system are reached through process-wide
  // singletons, so the state is reset before the cast is built and again after the run.
  ResetProcessState();
  World::Get().CreateScene("Cast");
  std::vector<SceneError> errors;
  const YAML::Node rigs = YAML::LoadFile((root / Rig::kResource).string())["rigs"];
  auto rig = Rig::Read("rigs.yaml", "biped", rigs["biped"], errors);
  auto poses = PoseSet::Read("poses.yaml", YAML::LoadFile((root / PoseSet::ResourceOf("biped")).string()),
                             *rig, errors);
  auto idle = ClipComposer::Compose(
      "idle.yaml", YAML::LoadFile((root / "animation/biped/idle.yaml").string()), *rig, *poses, errors);
  // The name given here is the one that the controller's Idle state uses for its clip, so the two
  // must stay the same.
  ClipLibrary::Get().Add("idle.yaml", idle);
  auto controller =
      AnimatorController::Parse("cast.yaml", "states: [{name: Idle, clip: idle.yaml}]\n", errors);
  for (int i = 0; i < state.range(0); ++i) {
    Object* character = Object::Create("Character" + std::to_string(i));
    std::vector<Object*> bones;
    for (const Rig::Bone& b : rig->Bones()) {
      Object* bone = Object::Create(b.name);
      // A bone's parent is an index into the same list, and a negative one hangs the bone on the
      // character itself. This relies on parents being listed before their children: a bone with
      // parent 2 needs bones[2] to have been made already.
      bone->SetParent(b.parent < 0 ? character : bones[std::size_t(b.parent)]);
      bones.push_back(bone);
    }
    character->AddComponent<Animator>()->SetController(controller);
  }
  double now = 0;
  for (auto _ : state) {
    now += 1.0 / 60;
    Time::BeginFrame(now);
    AnimationSystem::Get().Step();
  }
  // Counted in characters, so the runs with 10 and 100 can be compared by their cost for each
  // character.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  ResetProcessState();
}
BENCHMARK(ComposedIdleStep)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
