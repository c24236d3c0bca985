/*
 * Times casting rays at a rippled sheet of triangles, and building that sheet, at several sizes.
 */
#include <cmath>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/physics/rippled_sheet.h"
#include "engine/physics/triangle_mesh.h"

namespace engine {
namespace {

// Rays from a camera-like point in front of the sheet towards points spread over it.
std::vector<Ray> Rays(int cells) {
  std::vector<Ray> rays;
  // The distance grows with the sheet, so the view keeps its angles at every size.
  glm::vec3 eye(cells / 2.0f, cells / 2.0f, -cells * 1.0f);
  for (int i = 0; i < 256; ++i) {
    // Targets are the centres of a 16 by 16 grid laid over the sheet. With 32 cells, ray 17 is
    // column 1, row 1 and aims at (3, 3, 0).
    glm::vec3 target((i % 16 + 0.5f) * cells / 16.0f, (i / 16 + 0.5f) * cells / 16.0f, 0);
    rays.emplace_back(eye, target - eye);
  }
  return rays;
}

void BM_MeshRaycast(benchmark::State& state) {
  int cells = static_cast<int>(state.range(0));
  TriangleMesh sheet = RippledSheet(cells);
  std::vector<Ray> rays = Rays(cells);
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sheet.Raycast(rays[next]));
    next = (next + 1) % rays.size();
  }
  state.counters["triangles"] = sheet.TriangleCount();
}
BENCHMARK(BM_MeshRaycast)->Arg(8)->Arg(32)->Arg(100)->Arg(300);

void BM_MeshBuild(benchmark::State& state) {
  int cells = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(RippledSheet(cells).TriangleCount());
  // Two triangles a cell: 100 cells a side make 20,000.
  state.counters["triangles"] = 2.0 * cells * cells;
}
BENCHMARK(BM_MeshBuild)->Arg(32)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
