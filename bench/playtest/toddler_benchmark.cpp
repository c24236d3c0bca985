// How much faster than real time the toddler plays, with nothing drawn: on the empty boot scene
// (where it must keep above 200) and in the playtest yard of two boxes and two buttons.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/game.h"
#include "engine/application.h"
#include "engine/core/trace_events.h"
#include "engine/render/scene_drawing.h"
#include "engine/scene/component_registry.h"
#include "platform/simulated/simulated_platform.h"
#include "platform/temp_folder.h"
#include "pointer_raycast.h"
#include "script_command.h"
#include "script_player.h"
#include "touch_log.h"
#include "trace.h"
#include "tracing_platform.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr double kPlayedSeconds = 60;

// Everything is set up and the scene booted once, before timing. Each pass then plays another 60
// simulated seconds in the same running game, so a later pass starts from wherever the one before
// left the scene.
void PlayToddler(benchmark::State& state, const std::string& scene) {
  // Looked for from the program's own path, so the working folder does not matter.
  const std::string assets = engine::FindAssets(std::filesystem::read_symlink("/proc/self/exe").string());
  if (assets.empty()) {
    state.SkipWithError("no assets folder beside the program");
    return;
  }
  TempFolder data;
  platform::SimulatedPlatform::Options options;
  options.resource_root = assets;
  options.data_folder = data.Path();
  platform::SimulatedPlatform device(options);
  std::FILE* nowhere = std::fopen("/dev/null", "w");
  engine::Trace trace(nowhere, device.GetClock());
  engine::TraceEvents::SetListener(&trace);
  // The game reaches the device through this tracing wrapper, while the player below drives the
  // device directly.
  engine::TracingPlatform seen_by_game(device, trace);
  engine::Game game(seen_by_game);
  // Registered before the boot, so that the component is known by name when the scene loads.
  engine::ComponentRegistry::Get().Register<engine::TouchLog>("TouchLog");
  engine::Application::SetScreenSize(kWidth, kHeight);
  engine::SceneDrawing drawing;
  engine::ScriptPlayer player(device, game, trace, drawing, engine::PointerRaycast(), {kWidth, kHeight}, 1);
  std::string error;
  if (!game.Boot(error, scene)) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::ScriptCommand command;
  engine::ParseScriptCommand("toddler " + std::to_string(kPlayedSeconds), command, error);
  // The counter set after this loop divides the simulated time by the measured time: 10 passes in
  // 2 seconds are 600 / 2, or 300 times real time.
  for (auto _ : state) {
    if (!player.Play(command, error)) state.SkipWithError(error.c_str());
  }
  // Simulated seconds a real second.
  state.counters["times_real_time"] = benchmark::Counter(
      kPlayedSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // The listener is taken away before its stream is closed and before the trace itself is
  // destroyed at the end of the function.
  engine::TraceEvents::SetListener(nullptr);
  std::fclose(nowhere);
}
void BM_ToddlerOnTheBootScene(benchmark::State& state) { PlayToddler(state, "InitScene"); }
void BM_ToddlerInTheYard(benchmark::State& state) { PlayToddler(state, "PlaytestYard"); }
BENCHMARK(BM_ToddlerOnTheBootScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToddlerInTheYard)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies the program's main, which runs the benchmarks registered above and in whatever else is
// linked with it, so a program can have only one such line.
BENCHMARK_MAIN();
