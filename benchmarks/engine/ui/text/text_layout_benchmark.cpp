#include <benchmark/benchmark.h>

#include "engine/ui/text/game_fonts.h"
#include "engine/ui/text/text_layout.h"

namespace engine {
namespace {

constexpr const char* kParagraph =
    "Good night, <b>little owl</b>! The moon is up and the <color=#FFD36E>stars</color> are out. "
    "\u0421\u043F\u043E\u043A\u043E\u0439\u043D\u043E\u0439 \u043D\u043E\u0447\u0438! \u665A\u5B89\uFF01 "
    "\u062A\u0635\u0628\u062D \u0639\u0644\u0649 \u062E\u064A\u0631";

// A label laid out again each frame with a warm atlas: shaping, breaking and quads.
void BM_LayoutWarmAtlas(benchmark::State& state) {
  GlyphAtlas atlas;
  TextStyle style;
  style.outline_width = 2;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LayoutText(GameFonts(), atlas, kParagraph, style, 360, 400));
  }
}
BENCHMARK(BM_LayoutWarmAtlas);

// Best fit lays the text out once per size tried.
void BM_LayoutBestFit(benchmark::State& state) {
  GlyphAtlas atlas;
  TextStyle style;
  style.best_fit = true;
  style.min_size = 10;
  style.max_size = 64;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LayoutText(GameFonts(), atlas, kParagraph, style, 360, 200));
  }
}
BENCHMARK(BM_LayoutBestFit);

// First sight of a size: every glyph and ring rasterised and packed.
void BM_LayoutColdAtlas(benchmark::State& state) {
  TextStyle style;
  style.outline_width = 2;
  for (auto _ : state) {
    GlyphAtlas atlas;
    benchmark::DoNotOptimize(LayoutText(GameFonts(), atlas, kParagraph, style, 360, 400));
  }
}
BENCHMARK(BM_LayoutColdAtlas);

}  // namespace
}  // namespace engine
