#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/ui/text/text_layout.h"

namespace engine {
namespace {

const FontSet& Fonts() {
  static const FontSet fonts = LoadGameFontSet([](std::string_view file) {
    for (const char* folder : {"/usr/share/fonts/truetype/comfortaa", "/usr/share/fonts/truetype/noto",
                               "/usr/share/fonts/truetype/wqy", "/usr/share/fonts/truetype/dejavu"}) {
      std::ifstream in(std::filesystem::path(folder) / file, std::ios::binary);
      if (in) return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
    }
    return std::vector<unsigned char>{};
  });
  return fonts;
}

constexpr const char* kParagraph =
    "Good night, <b>little owl</b>! The moon is up and the <color=#FFD36E>stars</color> are out. "
    "\u0421\u043F\u043E\u043A\u043E\u0439\u043D\u043E\u0439 \u043D\u043E\u0447\u0438! \u665A\u5B89\uFF01 "
    "\u062A\u0635\u0628\u062D \u0639\u0644\u0649 \u062E\u064A\u0631";

// A label laid out again each frame with a warm atlas: shaping, breaking and quads.
void BM_TextLayoutWarmAtlas(benchmark::State& state) {
  GlyphAtlas atlas;
  TextStyle style;
  style.outline_width = 2;
  for (auto _ : state) benchmark::DoNotOptimize(LayoutText(Fonts(), atlas, kParagraph, style, 360, 400));
}
BENCHMARK(BM_TextLayoutWarmAtlas);

// Best fit lays the text out once per size it tries.
void BM_TextLayoutBestFit(benchmark::State& state) {
  GlyphAtlas atlas;
  TextStyle style;
  style.best_fit = true;
  style.min_size = 10;
  style.max_size = 64;
  for (auto _ : state) benchmark::DoNotOptimize(LayoutText(Fonts(), atlas, kParagraph, style, 360, 200));
}
BENCHMARK(BM_TextLayoutBestFit);

// First sight of a size: every glyph and its ring rasterised and packed.
void BM_TextLayoutColdAtlas(benchmark::State& state) {
  TextStyle style;
  style.outline_width = 2;
  for (auto _ : state) {
    GlyphAtlas atlas;
    benchmark::DoNotOptimize(LayoutText(Fonts(), atlas, kParagraph, style, 360, 400));
  }
}
BENCHMARK(BM_TextLayoutColdAtlas);

}  // namespace
}  // namespace engine
