/*
 * Lays text out in a box and produces the quads that draw it. The text is decoded and styled once,
 * then arranged into lines at a fixed size or at several trial sizes under best fit. Only the
 * chosen arrangement is aligned, truncated and sent to the atlas, so trial sizes rasterise nothing
 * there. Lines and glyphs carry indices into the whole tag-free text, which is how a glyph finds
 * its colour.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "engine/ui/text/line_breaking.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/shaped_paragraph.h"
#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

// Slack for rounding when asking whether something lies inside the box, in pixels.
constexpr float kFitTolerance = 0.5f;

struct PlacedGlyph {
  FontSet::FontId font;
  std::uint32_t index;
  std::size_t cluster;  // into the whole text
  float x;              // pen position from the line's start, offset included
  float y;              // offset from the baseline, up
  float advance;
};

struct ArrangedLine {
  std::size_t begin;
  std::size_t end;
  float width;
  std::vector<PlacedGlyph> glyphs;  // left to right
};

// The lines at one size, before alignment and truncation, so that best fit can compare sizes by
// their extents alone.
struct Arrangement {
  std::vector<ArrangedLine> lines;
  float widest_unwrapped = 0;
  FontMetrics metrics;
  float line_height = 0;

  // Line height counts only between baselines, so spacing adds nothing below the last line. With
  // line height 30, ascender 20 and descender -6, three lines take 2 * 30 + 20 + 6 = 86.
  float ContentHeight(std::size_t line_count) const {
    if (line_count == 0) return 0;
    return static_cast<float>(line_count - 1) * line_height + metrics.ascender - metrics.descender;
  }
  float WidestLine() const {
    float widest = 0;
    for (const auto& line : lines) widest = std::max(widest, line.width);
    return widest;
  }
};

struct Segment {
  const ShapedParagraph::Run* run;
  int level;  // embedding level: odd reads right to left
};

// Places a line's glyphs left to right: runs are reordered by their levels (each maximal
// sequence at or above a level reversed, from the highest level down to 1), and right-to-left
// runs already come out of shaping in visual order.
ArrangedLine ArrangeLine(const ShapedParagraph& shaped, const LineSpan& span, std::size_t offset) {
  ArrangedLine line{offset + span.begin, offset + span.end, span.width, {}};
  std::vector<Segment> segments;
  for (const auto& run : shaped.runs) {
    if (run.end <= span.begin || run.begin >= span.visible_end) continue;
    // Left-to-right runs get level 2 in a right-to-left paragraph so that they are reversed twice
    // and keep their own order. Runs A, B, C at levels 1, 2, 2 become A, C, B after the level 2
    // pass and B, C, A after level 1.
    const int level = run.right_to_left ? 1 : (shaped.right_to_left ? 2 : 0);
    segments.push_back({&run, level});
  }
  int highest = 0;
  for (const auto& segment : segments) highest = std::max(highest, segment.level);
  for (int level = highest; level >= 1; --level) {
    for (std::size_t i = 0; i < segments.size();) {
      if (segments[i].level < level) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < segments.size() && segments[j].level >= level) ++j;
      std::reverse(segments.begin() + static_cast<std::ptrdiff_t>(i),
                   segments.begin() + static_cast<std::ptrdiff_t>(j));
      i = j;
    }
  }
  float pen = 0;
  for (const auto& segment : segments) {
    for (const auto& glyph : segment.run->glyphs) {
      // A run can span several lines, so glyphs belonging to other lines, or past the visible end,
      // are skipped and do not move the pen.
      if (glyph.cluster < span.begin || glyph.cluster >= span.visible_end) continue;
      line.glyphs.push_back({glyph.font, glyph.index, offset + glyph.cluster, pen + glyph.offset_x,
                             glyph.offset_y, glyph.advance});
      pen += glyph.advance;
    }
  }
  return line;
}

Arrangement Arrange(const FontSet& fonts, const StyledText& styled, int size_px,
                    std::optional<float> wrap_width, float line_spacing) {
  Arrangement out;
  const auto size = static_cast<float>(size_px);
  // The regular main font sets the line metrics for the whole text, so bold or fallback glyphs do
  // not change the spacing.
  out.metrics = fonts.Get(fonts.Main(FontWeight::kRegular)).Metrics(size);
  out.line_height = (out.metrics.ascender - out.metrics.descender + out.metrics.line_gap) * line_spacing;
  const std::u32string_view text = styled.text;
  std::size_t begin = 0;
  // The comparison includes text.size() so that empty text still gets one paragraph, and "a\n"
  // gets a second, empty one.
  while (begin <= text.size()) {
    std::size_t end = text.find(U'\n', begin);
    if (end == std::u32string_view::npos) end = text.size();
    std::u32string_view paragraph = text.substr(begin, end - begin);
    if (paragraph.ends_with(U'\r')) paragraph.remove_suffix(1);  // files saved with CR LF
    const ShapedParagraph shaped =
        ShapeParagraph(fonts, paragraph, std::span(styled.styles).subspan(begin, paragraph.size()), size);
    const std::vector<LineSpan> unwrapped = BreakLines(paragraph, shaped, std::nullopt);
    // Calling front() relies on BreakLines returning at least one line, even for an empty
    // paragraph.
    out.widest_unwrapped = std::max(out.widest_unwrapped, unwrapped.front().width);
    for (const LineSpan& span : wrap_width ? BreakLines(paragraph, shaped, wrap_width) : unwrapped) {
      out.lines.push_back(ArrangeLine(shaped, span, begin));
    }
    // Continues from the newline's position rather than the trimmed paragraph's length, so a
    // removed carriage return still counts in the indices.
    begin = end + 1;
  }
  return out;
}

bool Fits(const Arrangement& arrangement, float width, float height) {
  return arrangement.WidestLine() <= width + kFitTolerance &&
         arrangement.ContentHeight(arrangement.lines.size()) <= height + kFitTolerance;
}

// The result is negative when the line is wider than the box: a 140 pixel line centred in 100
// starts at -20 and overhangs both sides equally.
float AlignedX(HorizontalAlign align, float box_width, float line_width) {
  switch (align) {
    case HorizontalAlign::kLeft:
      return 0;
    case HorizontalAlign::kCenter:
      return (box_width - line_width) / 2;
    case HorizontalAlign::kRight:
      return box_width - line_width;
  }
  return 0;
}

// Distance from the box's top down to the top of the first line.
float AlignedTop(VerticalAlign align, float box_height, float content_height) {
  switch (align) {
    case VerticalAlign::kTop:
      return 0;
    case VerticalAlign::kMiddle:
      return (box_height - content_height) / 2;
    case VerticalAlign::kBottom:
      return box_height - content_height;
  }
  return 0;
}

// Pen and baseline are rounded before the bitmap's offsets are added. The entry's top is measured
// up from the baseline, and the quad's y is its bottom edge: baseline 100.4, top 12 and height 15
// give 100 + 12 - 15 = 97.
TextQuad MakeQuad(const GlyphAtlas::Entry& entry, float pen_x, float baseline, Color color) {
  const float left = std::round(pen_x) + static_cast<float>(entry.left);
  const float top = std::round(baseline) + static_cast<float>(entry.top);
  const auto width = static_cast<float>(entry.width);
  const auto height = static_cast<float>(entry.height);
  return {{left, top - height, width, height},
          {static_cast<float>(entry.x), static_cast<float>(entry.y), width, height},
          color,
          entry.page};
}

void EmitQuads(const FontSet& fonts, GlyphAtlas& atlas, const StyledText& styled, const TextStyle& style,
               int size_px, TextLayout& layout, const std::vector<ArrangedLine>& lines, float box_width,
               GlyphAtlas::WhenFull when_full) {
  std::vector<TextQuad> outlines;
  std::vector<TextQuad> fills;
  const bool truncate = style.overflow == TextOverflow::kTruncate;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const TextLine& line = layout.lines[l];
    for (const PlacedGlyph& glyph : lines[l].glyphs) {
      const float pen_x = line.x + glyph.x;
      // Truncation drops a whole glyph, judged by its pen position and advance rather than by its
      // bitmap.
      if (truncate && (pen_x < -kFitTolerance || pen_x + glyph.advance > box_width + kFitTolerance)) continue;
      const float baseline = line.baseline + glyph.y;
      // A glyph covering several code points, such as a ligature, takes the colour of the first.
      const Color color = styled.styles[glyph.cluster].color;
      const auto fill = atlas.Get(fonts, glyph.font, glyph.index, size_px, 0, when_full);
      if (fill.width > 0) fills.push_back(MakeQuad(fill, pen_x, baseline, color));
      if (style.outline_width > 0) {
        const auto ring = atlas.Get(fonts, glyph.font, glyph.index, size_px, style.outline_width, when_full);
        Color outline = style.outline_color;
        // The outline's alpha is scaled by the glyph's, so text faded through its colour takes its
        // outline along.
        outline.a *= color.a;
        if (ring.width > 0) outlines.push_back(MakeQuad(ring, pen_x, baseline, outline));
      }
    }
  }
  layout.quads = std::move(outlines);
  layout.quads.insert(layout.quads.end(), fills.begin(), fills.end());
}

}  // namespace

TextLayout LayoutText(const FontSet& fonts, GlyphAtlas& atlas, std::string_view text, const TextStyle& style,
                      float width, float height) {
  TextLayout layout;
  if (fonts.Empty()) return layout;
  const bool bold_font = fonts.Resolve(style.font) == FontWeight::kBold;
  const std::u32string decoded = DecodeUtf8(text);
  StyledText styled;
  if (style.rich_text) {
    styled = ParseRichText(decoded, style.color);
  } else {
    styled.text = decoded;
    styled.styles.assign(decoded.size(), {false, style.color});
  }
  // A bold font makes every code point bold, whatever the tags said, and must do so before
  // arranging because weight affects font choice.
  if (bold_font) {
    for (auto& char_style : styled.styles) char_style.bold = true;
  }

  const std::optional<float> wrap_width = style.wrap ? std::optional<float>(width) : std::nullopt;
  constexpr int kSmallestSize = 1;
  const auto arrange = [&](int size) { return Arrange(fonts, styled, size, wrap_width, style.line_spacing); };
  int size = std::max(kSmallestSize, static_cast<int>(std::lround(style.size)));
  Arrangement arrangement;
  if (style.best_fit) {
    // The limits round inwards: 10.5 to 20.9 searches 11 to 20. If no whole size lies between
    // them, the rounded-up minimum is used.
    int low = std::max(kSmallestSize, static_cast<int>(std::ceil(style.min_size)));
    int high = std::max(low, static_cast<int>(std::floor(style.max_size)));
    size = low;
    arrangement = arrange(low);
    // Binary search, assuming that sizes below a fitting one fit too. The middle rounds up because
    // with low 10 and high 11, rounding down would try 10 again and never finish. The smallest
    // size is kept even when it does not fit.
    while (low < high) {
      const int middle = (low + high + 1) / 2;
      Arrangement trial = arrange(middle);
      if (Fits(trial, width, height)) {
        low = middle, size = middle, arrangement = std::move(trial);
      } else {
        high = middle - 1;
      }
    }
  } else {
    arrangement = arrange(size);
  }

  layout.size = static_cast<float>(size);
  layout.preferred_width = arrangement.widest_unwrapped;
  // Preferred size and fits are taken before truncation, so they describe the full text even when
  // lines are dropped below.
  layout.preferred_height = arrangement.ContentHeight(arrangement.lines.size());
  layout.fits = Fits(arrangement, width, height);
  std::size_t shown = arrangement.lines.size();
  if (style.overflow == TextOverflow::kTruncate) {
    while (shown > 0 && arrangement.ContentHeight(shown) > height + kFitTolerance) --shown;
    arrangement.lines.resize(shown);
  }
  // Alignment uses the height of the lines still shown, so truncated text is centred or
  // bottom-aligned by what remains.
  const float top = AlignedTop(style.vertical, height, arrangement.ContentHeight(shown));
  for (std::size_t l = 0; l < arrangement.lines.size(); ++l) {
    const ArrangedLine& line = arrangement.lines[l];
    // Converts from distance below the top to y up. In a box 100 high with top 0, ascender 20 and
    // line height 30, the second baseline is 100 - 20 - 30 = 50.
    const float baseline =
        height - top - arrangement.metrics.ascender - static_cast<float>(l) * arrangement.line_height;
    layout.lines.push_back(
        {line.begin, line.end, AlignedX(style.horizontal, width, line.width), baseline, line.width});
  }

  // A reset halfway through leaves earlier quads pointing at cleared pages, so the text is
  // emitted again into the fresh atlas; glyphs that still find it full are left out.
  const std::uint64_t generation = atlas.Generation();
  EmitQuads(fonts, atlas, styled, style, size, layout, arrangement.lines, width,
            GlyphAtlas::WhenFull::kReset);
  if (atlas.Generation() != generation) {
    EmitQuads(fonts, atlas, styled, style, size, layout, arrangement.lines, width,
              GlyphAtlas::WhenFull::kSkip);
  }
  // Read after the quads are emitted, since emitting can itself advance the generation.
  layout.atlas_generation = atlas.Generation();
  return layout;
}

}  // namespace engine
