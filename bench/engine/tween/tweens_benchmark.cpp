#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

// One frame of many looping moves on objects, the usual load of a busy page.
void BM_StepMoves(benchmark::State& state) {
  ResetProcessState();
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    Object* o = Object::Create("prop");
    Move(*o, {1, 2, 3}, 1.5f).SetLoops(-1, LoopKind::Yoyo);
  }
  double now = 0;
  Time::BeginFrame(now);
  for (auto _ : state) {
    now += 1.0 / 60;
    Time::BeginFrame(now);
    Tweens::Get().Step();
  }
  state.SetItemsProcessed(state.iterations() * count);
  ResetProcessState();
}
BENCHMARK(BM_StepMoves)->Arg(100)->Arg(2000);

// Making and finishing short tweens, as button presses and pulses do.
void BM_MakeAndFinish(benchmark::State& state) {
  ResetProcessState();
  Object* o = Object::Create("button");
  double now = 0;
  Time::BeginFrame(now);
  for (auto _ : state) {
    Scale(*o, {1.2f, 1.2f, 1.2f}, 0.01f);
    now += 1.0 / 60;
    Time::BeginFrame(now);
    Tweens::Get().Step();
  }
  ResetProcessState();
}
BENCHMARK(BM_MakeAndFinish);

}  // namespace
}  // namespace engine
