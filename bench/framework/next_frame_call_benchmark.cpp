// The next-frame queue's cost per frame: idle (one flag read), and with a steady rate of
// deferred calls, whose lists keep their storage. Also a safe event's pass over its handlers.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/engine.h"
#include "framework/core/safe_event.h"
#include "framework/services/next_frame_call.h"
#include "platform/simulated/simulated_platform.h"
#include "platform/temp_folder.h"

namespace {

// The order of the members matters: the platform's options need the folder's path, and the engine
// needs the platform. Destruction runs the other way, so the engine goes first and the folder
// last.
struct Run {
  TempFolder folder;
  platform::SimulatedPlatform platform{Options(folder)};
  engine::Engine engine{platform};
  explicit Run(bool attach) {
    if (attach) engine::NextFrameCall::Attach(engine);
  }
  // Static, because it is called while the members are still being initialised.
  static platform::SimulatedPlatform::Options Options(const TempFolder& f) {
    platform::SimulatedPlatform::Options o;
    o.data_folder = f.Path();
    return o;
  }
};

// The baseline: the idle queue's cost is the difference between this and the next benchmark.
void BM_FrameWithoutTheQueue(benchmark::State& state) {
  Run run(false);
  for (auto _ : state) run.engine.Frame();
}
BENCHMARK(BM_FrameWithoutTheQueue);

void BM_FrameWithAnIdleQueue(benchmark::State& state) {
  Run run(true);
  engine::NextFrameCall::CheckAgent();
  for (auto _ : state) run.engine.Frame();
}
BENCHMARK(BM_FrameWithAnIdleQueue);

void BM_FrameRunningQueuedCalls(benchmark::State& state) {
  Run run(true);
  int ran = 0;
  for (auto _ : state) {
    // A pass includes adding the calls as well as the frame, whose own cost is shared among 8 or
    // 64 of them in the items rate.
    for (int i = 0; i < state.range(0); ++i) engine::NextFrameCall::Add([&ran] { ++ran; });
    run.engine.Frame();
  }
  benchmark::DoNotOptimize(ran);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameRunningQueuedCalls)->Arg(8)->Arg(64);

struct Listener : engine::Tracked {
  int heard = 0;
  void Hear(int v) { heard += v; }
};

void BM_SafeEventInvoke(benchmark::State& state) {
  // Sized once and never grown, since the event is given the listeners' addresses and growth would
  // move them.
  std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
  engine::SafeEvent<int> event;
  for (auto& l : listeners) event.Add(&l, &Listener::Hear);
  for (auto _ : state) event.Invoke(1);
  benchmark::DoNotOptimize(listeners[0].heard);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SafeEventInvoke)->Arg(4)->Arg(32);

}  // namespace
