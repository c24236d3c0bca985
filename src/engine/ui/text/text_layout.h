#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/text/font_set.h"
#include "engine/ui/text/glyph_atlas.h"

namespace engine {

enum class HorizontalAlign { kLeft, kCenter, kRight };
enum class VerticalAlign { kTop, kMiddle, kBottom };
enum class TextOverflow { kOverflow, kTruncate };  // truncate drops lines and glyphs outside the box

// How a text is set; sizes and widths in pixels.
struct TextStyle {
  std::string font = "default";  // any name; the font set maps it to a weight
  float size = 24;
  bool best_fit = false;  // largest whole size in [min_size, max_size] that fits the box
  float min_size = 10;
  float max_size = 48;
  HorizontalAlign horizontal = HorizontalAlign::kLeft;
  VerticalAlign vertical = VerticalAlign::kTop;
  bool wrap = true;
  TextOverflow overflow = TextOverflow::kOverflow;
  float line_spacing = 1;  // times the main font's line height
  bool rich_text = true;
  Color color = Color::White();
  Color outline_color = Color::Black();
  float outline_width = 0;
};

// One glyph to draw: `screen` in pixels, y up from the box's bottom-left; `atlas` in texels of
// atlas page `page`, y down from the page's top row (the glyph's top edge at atlas.y).
struct TextQuad {
  struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
  };
  Rect screen;
  Rect atlas;
  Color color;
  int page = 0;
};

struct TextLine {
  std::size_t begin = 0;  // code points of the text without its tags
  std::size_t end = 0;
  float x = 0;         // where the line's pen starts, from the box's left
  float baseline = 0;  // y up from the box's bottom
  float width = 0;
};

struct TextLayout {
  std::vector<TextLine> lines;
  float size = 0;                      // the size used, after best fit
  float preferred_width = 0;           // widest line if nothing wrapped
  float preferred_height = 0;          // height of the lines as wrapped into the box
  bool fits = true;                    // all lines inside the box at this size
  std::vector<TextQuad> quads;         // outlines first, then fills, so fills draw on top
  std::uint64_t atlas_generation = 0;  // lay out again when the atlas's generation moves on
};

// Sets `text` (UTF-8, with tags when style.rich_text) in a box of width by height pixels,
// rasterising any glyphs it needs into the atlas. Keep the result while text, style, box and
// atlas generation stay the same: best fit shapes the text once per size it tries.
TextLayout LayoutText(const FontSet& fonts, GlyphAtlas& atlas, std::string_view text, const TextStyle& style,
                      float width, float height);

}  // namespace engine
