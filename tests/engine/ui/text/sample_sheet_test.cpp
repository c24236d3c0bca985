// Composes sample lines of every script the game shows into a PNG in the build folder, blitting
// the layout's quads from the atlas on the CPU as the renderer would on the GPU.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/ui/text/text_layout.h"
#include "game_fonts.h"

namespace engine {
namespace {

// An RGBA image with 8 bits a channel. Rows run from the top down without padding, so pixel (x, y)
// starts at byte (y * width + x) * 4.
struct Canvas {
  int width;
  int height;
  std::vector<std::uint8_t> rgba;

  Canvas(int w, int h, glm::u8vec3 fill) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4) {
    // Alpha is set to opaque here once, as Blit writes only the three colour channels.
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
      rgba[i] = fill.r, rgba[i + 1] = fill.g, rgba[i + 2] = fill.b, rgba[i + 3] = 255;
    }
  }

  // Draws quads of a layout whose box has its bottom-left corner at (left, bottom) in canvas
  // pixels, y up. Returns how many canvas pixels received any coverage.
  int Blit(const GlyphAtlas& atlas, const TextLayout& layout, int left, int bottom) {
    int inked = 0;
    for (const TextQuad& quad : layout.quads) {
      const auto& page = atlas.Pages().at(static_cast<std::size_t>(quad.page)).pixels;
      const int w = static_cast<int>(quad.screen.width);
      const int h = static_cast<int>(quad.screen.height);
      // With a canvas 100 high, bottom 10, quad y 5 and h 4, row 0 lands on y = 99 - 18 = 81 and
      // row 3 on y = 99 - 15 = 84, so the glyph stays upright.
      for (int row = 0; row < h; ++row) {
        // Atlas rows run down from the glyph's top edge; the screen's y runs up.
        const int y = height - 1 - (bottom + static_cast<int>(quad.screen.y) + h - 1 - row);
        for (int col = 0; col < w; ++col) {
          const int x = left + static_cast<int>(quad.screen.x) + col;
          // Clips pixel by pixel, so a glyph partly outside the canvas still draws the rest.
          if (x < 0 || y < 0 || x >= width || y >= height) continue;
          const auto texel = static_cast<std::size_t>(quad.atlas.y + row) * atlas.PageSize() +
                             static_cast<std::size_t>(quad.atlas.x + col);
          // Coverage of 200 under a colour alpha of 128 / 255 gives 100.
          const int alpha = static_cast<int>(std::lround(page[texel] * quad.color.a));
          if (alpha == 0) continue;
          // A pixel touched by two quads, such as a ring and its fill, adds one for each.
          ++inked;
          std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
          const float source[3] = {quad.color.r * 255, quad.color.g * 255, quad.color.b * 255};
          // Blends over what is there: source 255 at alpha 128 on 28 gives (32640 + 3556) / 255,
          // cut to 141.
          for (int c = 0; c < 3; ++c)
            pixel[c] = static_cast<std::uint8_t>((source[c] * alpha + pixel[c] * (255 - alpha)) / 255);
        }
      }
    }
    return inked;
  }

  // Returns false when the file cannot be opened, encoded or closed.
  bool WritePng(const std::filesystem::path& path) const {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // With no handlers passed, a libpng error in the calls below jumps back here, where both the
    // writer and the file are released. Keep objects with destructors out of the code below,
    // because the jump would skip them.
    if (setjmp(png_jmpbuf(png))) {
      png_destroy_write_struct(&png, &info);
      std::fclose(file);
      return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int row = 0; row < height; ++row) {
      png_write_row(png, &rgba[static_cast<std::size_t>(row) * width * 4]);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes the last buffered bytes, so a failed write may show only here.
    return std::fclose(file) == 0;
  }
};

TEST(SampleSheetTest, EveryScriptInksItsLineAtOneAndTwoTimesScale) {
  struct Sample {
    const char* text;
  };
  const Sample samples[] = {
      {"Good night, <color=#FFD36E>little owl</color>!"},
      {"\u0421\u043F\u043E\u043A\u043E\u0439\u043D\u043E\u0439 \u043D\u043E\u0447\u0438, "
       "<b>\u0441\u043E\u0432\u0451\u043D\u043E\u043A</b>!"},
      {"\u665A\u5B89\uFF0C\u5C0F\u732B\u5934\u9E70\uFF01"},
      {"\u062A\u0635\u0628\u062D \u0639\u0644\u0649 \u062E\u064A\u0631 \u064A\u0627 "
       "\u0628\u0648\u0645\u0629"},
      {"Mixed: \u0431\u0443\u043A\u0432\u044B, \u5B57, \u062D\u0631\u0648\u0641 \xE2\x98\x83 \xFF bad byte"},
  };
  constexpr int kWidth = 1400;
  constexpr int kLineBox = 64;
  constexpr int kScales = 2;
  // Each sample takes a 64 pixel box at scale 1 and a 128 pixel one at scale 2, together 3 * 64.
  // Five samples make 960, and the factor 3 has to change along with kScales.
  const int height = kLineBox * 3 * static_cast<int>(std::size(samples));
  Canvas canvas(kWidth, height, {28, 34, 64});
  GlyphAtlas atlas;
  int top = height;
  for (int scale = 1; scale <= kScales; ++scale) {
    TextStyle style;
    style.size = 26.0f * static_cast<float>(scale);
    style.outline_width = 1.5f * static_cast<float>(scale);
    style.outline_color = *Color::FromHex("#0C0A1E");
    style.color = *Color::FromHex("#FAF6E8");
    // Every sample has to stay on one line to match its box.
    style.wrap = false;
    style.horizontal = HorizontalAlign::kCenter;
    style.vertical = VerticalAlign::kMiddle;
    const int box_height = kLineBox * scale;
    for (const Sample& sample : samples) {
      const TextLayout layout =
          LayoutText(GameFonts(), atlas, sample.text, style, kWidth, static_cast<float>(box_height));
      // Blit wants the bottom edge of the box, so the cursor moves down before drawing: from 960
      // to 896 for the first line, and to 0 for the last.
      top -= box_height;
      EXPECT_TRUE(layout.fits) << sample.text;
      // Inked area grows with the square of the scale, so the limit is 200 at scale 1 and 800 at
      // scale 2.
      EXPECT_GT(canvas.Blit(atlas, layout, 0, top), 200 * scale * scale) << sample.text;
    }
  }
  const std::filesystem::path path = std::filesystem::current_path() / "text_samples.png";
  ASSERT_TRUE(canvas.WritePng(path)) << path;
  std::printf("sample sheet: %s\n", path.c_str());
}

}  // namespace
}  // namespace engine
