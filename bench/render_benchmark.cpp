#include <benchmark/benchmark.h>

#include "engine/render/renderer.h"
#include "platform/egl/offscreen_context.h"
#include "test_scene.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// A furnished room of about 100,000 triangles at 1280x720 without multisampling.
void BM_FurnishedRoomFrame(benchmark::State& state) {
  auto context = platform::OffscreenContext::Create(kWidth, kHeight);
  if (!context) {
    state.SkipWithError("no GLES 3.0 driver");
    return;
  }
  auto renderer = engine::Renderer::Create(*context);
  auto scene = engine::testing::MakeTestScene(*renderer, std::size_t(state.range(0)));
  renderer->Capture(scene->frame, kWidth, kHeight, false);
  for (auto _ : state) {
    // Capture reads the frame back, so the time includes finishing it.
    benchmark::DoNotOptimize(renderer->Capture(scene->frame, kWidth, kHeight, false));
  }
  state.counters["triangles_drawn"] = double(renderer->LastStats().triangles);
  state.counters["draw_calls"] = double(renderer->LastStats().draw_calls);
}
BENCHMARK(BM_FurnishedRoomFrame)->Arg(0)->Arg(92000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
