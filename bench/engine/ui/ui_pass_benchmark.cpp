#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/render/overlay.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_drawing.h"

namespace engine::ui {
namespace {

Object* Element(const char* name, Object* parent) {
  Object* o = Object::Create(name);
  if (parent) o->SetParent(parent, false);
  o->AddComponent<RectTransform>();
  return o;
}

// A grid of rounded buttons under a scaled canvas, as a page of stories shows them.
Object* Grid(int buttons) {
  Object* canvas = Element("Canvas", nullptr);
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();
  Object* grid = Element("Grid", canvas);
  grid->GetComponent<RectTransform>()->SizeDelta = {1200, 700};
  auto* cells = grid->AddComponent<GridLayoutGroup>();
  cells->CellSize = {90, 60};
  cells->Spacing = {8, 8};
  for (int i = 0; i < buttons; ++i) {
    Object* b = Element("Button", grid);
    b->AddComponent<Image>()->CornerRadius = 20;
    b->AddComponent<Button>();
  }
  return canvas;
}

// Layout and emission of a still page: the cost every frame pays.
void BM_UiPassStillPage(benchmark::State& state) {
  ResetProcessState();
  Grid(static_cast<int>(state.range(0)));
  Overlay overlay;
  for (auto _ : state) {
    overlay.Clear();
    UiDrawing::Get().Collect(overlay, {1920, 1080});
    benchmark::DoNotOptimize(overlay.quads.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  ResetProcessState();
}
BENCHMARK(BM_UiPassStillPage)->Arg(20)->Arg(100);

// A radial timer whose fill moves every frame, so its shape is baked again each time.
void BM_UiPassMovingRadialFill(benchmark::State& state) {
  ResetProcessState();
  Object* canvas = Element("Canvas", nullptr);
  canvas->AddComponent<Canvas>();
  Object* timer = Element("Timer", canvas);
  const float side = static_cast<float>(state.range(0));
  timer->GetComponent<RectTransform>()->SizeDelta = {side, side};
  auto* image = timer->AddComponent<Image>();
  image->Fill = FillMethod::kRadial360;
  image->CornerRadius = side / 2;
  Overlay overlay;
  int frame = 0;
  for (auto _ : state) {
    image->FillAmount = static_cast<float>(frame++ % 100) / 100.0f;
    overlay.Clear();
    UiDrawing::Get().Collect(overlay, {1920, 1080});
    benchmark::DoNotOptimize(overlay.quads.data());
  }
  ResetProcessState();
}
BENCHMARK(BM_UiPassMovingRadialFill)->Arg(84)->Arg(256);

}  // namespace
}  // namespace engine::ui
