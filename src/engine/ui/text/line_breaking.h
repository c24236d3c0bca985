#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/text/shaped_paragraph.h"

namespace engine {

// A line of a paragraph in code points: [begin, end) with its trailing spaces, which take no
// width, in [visible_end, end).
struct LineSpan {
  std::size_t begin;
  std::size_t end;
  std::size_t visible_end;
  float width;
};

// Greedy breaking: after spaces, and between ideographs or kana (not before closing or after
// opening punctuation). A word wider than the line breaks between clusters. No width: one line.
std::vector<LineSpan> BreakLines(std::u32string_view text, const ShapedParagraph& shaped,
                                 std::optional<float> max_width);

}  // namespace engine
