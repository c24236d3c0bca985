#include <benchmark/benchmark.h>

#include <string>

#include <imgui.h>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/overlay.h"
#include "engine/ui/immediate/immediate_ui.h"

namespace engine::ui {
namespace {

// A tester window of a given number of rows (a label, a button and a slider each): one frame of
// the immediate-mode layer and its triangles for the 2D layer, as every frame pays while it shows.
void BM_ImmediateUiTesterWindow(benchmark::State& state) {
  ResetProcessState();
  const int rows = static_cast<int>(state.range(0));
  float values[64] = {};
  ImmediateUi& ui = ImmediateUi::Get();
  ui.Draw().Add(nullptr, [&] {
    ImGui::SetNextWindowPos({20, 20}, ImGuiCond_Always);
    ImGui::SetNextWindowSize({420, 1000}, ImGuiCond_Always);
    ImGui::Begin("Tester");
    for (int i = 0; i < rows; ++i) {
      ImGui::PushID(i);
      ImGui::Text("Story page %d", i);
      ImGui::SameLine();
      ImGui::Button("Skip");
      ImGui::SliderFloat("Pace", &values[i % 64], 0, 1);
      ImGui::PopID();
    }
    ImGui::End();
  });
  Overlay overlay;
  std::size_t vertices = 0;
  for (auto _ : state) {
    ui.NewFrame({1920, 1080}, 1.0f / 60, Input::Get());
    ui.RaiseDraw();
    ui.Render();
    overlay.Clear();
    ui.Collect(overlay);
    vertices = overlay.triangles.vertices.size();
    benchmark::DoNotOptimize(overlay.triangles.indices.data());
  }
  state.counters["vertices"] = static_cast<double>(vertices);
  ResetProcessState();
}
BENCHMARK(BM_ImmediateUiTesterWindow)->Arg(10)->Arg(40);

}  // namespace
}  // namespace engine::ui
