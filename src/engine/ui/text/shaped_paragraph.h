#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/text/font_set.h"
#include "engine/ui/text/rich_text.h"

namespace engine {

// One line-free stretch of text shaped at one size: runs of one script and font, each shaped in
// its own direction, with the widths line breaking needs. Positions are in pixels.
struct ShapedParagraph {
  struct Glyph {
    FontSet::FontId font;
    std::uint32_t index;    // glyph id within the font
    std::uint32_t cluster;  // first code point (paragraph index) the glyph draws
    float advance;
    float offset_x;
    float offset_y;
  };
  struct Run {
    std::size_t begin;  // code points [begin, end)
    std::size_t end;
    bool right_to_left;
    FontSet::FontId font;
    std::vector<Glyph> glyphs;  // in visual order
  };

  std::vector<Run> runs;             // in logical order
  std::vector<float> advances;       // per code point; a cluster's width sits on its first code point
  std::vector<bool> cluster_starts;  // where a line may begin without splitting a cluster
  bool right_to_left = false;        // the paragraph's base direction, from its first strong letter
};

// Splits by script (spaces and marks join the script around them), font and direction (a
// neutral between opposite directions takes the paragraph's), then shapes each run with the
// whole paragraph as context, so joining continues across run edges.
ShapedParagraph ShapeParagraph(const FontSet& fonts, std::u32string_view text,
                               std::span<const StyledText::Style> styles, float size_px);

}  // namespace engine
