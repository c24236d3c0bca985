#include "engine/ui/text/line_breaking.h"

#include <algorithm>

namespace engine {
namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

bool IsIdeographic(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

// Punctuation that must not start a line, and that must not end one.
bool IsClosing(char32_t c) {
  constexpr std::u32string_view kClosing = U"，。、：；！？）」』】〉》〕…・ー,.!?:;)]}";
  return kClosing.find(c) != std::u32string_view::npos;
}
bool IsOpening(char32_t c) {
  constexpr std::u32string_view kOpening = U"（「『【〈《〔([{";
  return kOpening.find(c) != std::u32string_view::npos;
}

// May a line start at `at`?
bool CanBreakBefore(std::u32string_view text, const ShapedParagraph& shaped, std::size_t at) {
  if (at == 0 || at >= text.size() || !shaped.cluster_starts[at]) return false;
  const char32_t before = text[at - 1];
  const char32_t here = text[at];
  if (IsSpace(here)) return false;
  if (IsSpace(before)) return true;
  const bool ideographic = IsIdeographic(before) || IsIdeographic(here);
  return ideographic && !IsClosing(here) && !IsOpening(before);
}

LineSpan MakeSpan(std::u32string_view text, const ShapedParagraph& shaped, std::size_t begin,
                  std::size_t end) {
  std::size_t visible_end = end;
  while (visible_end > begin && IsSpace(text[visible_end - 1])) --visible_end;
  float width = 0;
  for (std::size_t i = begin; i < visible_end; ++i) width += shaped.advances[i];
  return {begin, end, visible_end, width};
}

}  // namespace

std::vector<LineSpan> BreakLines(std::u32string_view text, const ShapedParagraph& shaped,
                                 std::optional<float> max_width) {
  std::vector<LineSpan> lines;
  if (!max_width) {
    lines.push_back(MakeSpan(text, shaped, 0, text.size()));
    return lines;
  }
  std::size_t begin = 0;
  std::size_t last_break = 0;  // 0: none yet on this line
  float width = 0;             // of [begin, i), trailing spaces included
  float width_to_break = 0;    // of [begin, last_break)
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i > begin && CanBreakBefore(text, shaped, i)) {
      last_break = i;
      width_to_break = width;
    }
    const bool visible = !IsSpace(text[i]);
    // Breaking at the last opportunity may leave a word that still overflows; it then breaks
    // again, inside, before this character.
    while (visible && width + shaped.advances[i] > *max_width && i > begin) {
      if (last_break > begin) {
        lines.push_back(MakeSpan(text, shaped, begin, last_break));
        width -= width_to_break;
        begin = last_break;
      } else if (shaped.cluster_starts[i]) {
        lines.push_back(MakeSpan(text, shaped, begin, i));
        width = 0;
        begin = i;
      } else {
        break;
      }
      last_break = begin;
    }
    width += shaped.advances[i];
  }
  lines.push_back(MakeSpan(text, shaped, begin, text.size()));
  return lines;
}

}  // namespace engine
