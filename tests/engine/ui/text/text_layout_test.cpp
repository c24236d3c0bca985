/*
 * Lays out text with the game's fonts and checks the resulting lines, quads and sizes: widths,
 * line breaking, alignment, best fit, truncation, colours and bad input. The expectations are
 * relations between layouts or to the font's metrics rather than fixed pixel positions. Boxes have
 * their origin at the bottom left with y up, so later lines have smaller baselines.
 */
#include "engine/ui/text/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game_fonts.h"

namespace engine {
namespace {

// Google Test builds a new fixture for each test, so the atlas starts empty there and is then
// shared by all layouts of that test.
class TextLayoutTest : public ::testing::Test {
 protected:
  TextLayout Lay(std::string_view text, const TextStyle& style, float width = 400, float height = 200) {
    return LayoutText(GameFonts(), atlas_, text, style, width, height);
  }
  // Takes the style by value, so switching off wrapping leaves the caller's copy alone.
  TextLayout Unwrapped(std::string_view text, TextStyle style = {}) {
    style.wrap = false;
    return Lay(text, style);
  }

  GlyphAtlas atlas_;
};

TEST_F(TextLayoutTest, WidthGrowsWithText) {
  float previous = 0;
  // Each text extends the one before it, and the last two bring in the Chinese and Arabic fonts,
  // so fallback glyphs must add width as well.
  for (const char* text : {"a", "ab", "abc", "abc d", "abc de", "abc de\u4E2D", "abc de\u4E2D\u0628"}) {
    const float width = Unwrapped(text).preferred_width;
    EXPECT_GT(width, previous) << text;
    previous = width;
  }
  EXPECT_EQ(Unwrapped("").quads.size(), 0u);
  EXPECT_FLOAT_EQ(Unwrapped("ab\r\ncd").preferred_width, Unwrapped("ab\ncd").preferred_width)
      << "CR LF ends a line like LF";
}

TEST_F(TextLayoutTest, BoldIsWider) {
  const float regular = Unwrapped("Sleepy owl").preferred_width;
  EXPECT_GT(Unwrapped("<b>Sleepy owl</b>").preferred_width, regular);
  // Bold can also come from the font name, which resolves to the bold weight, without any tag.
  TextStyle bold_font;
  bold_font.font = "Arial Bold.ttf";
  EXPECT_GT(Unwrapped("Sleepy owl", bold_font).preferred_width, regular);
}

TEST_F(TextLayoutTest, WrapKeepsLinesInsideTheBoxAndStepsBaselines) {
  const std::string text = "The little fox yawns and curls up in the warm hay by the door";
  constexpr float kWidth = 180;
  float single_step = 0;
  for (const float spacing : {1.0f, 2.0f}) {
    TextStyle style;
    style.line_spacing = spacing;
    const TextLayout layout = Lay(text, style, kWidth, 400);
    ASSERT_GT(layout.lines.size(), 2u);
    const float step = layout.lines[0].baseline - layout.lines[1].baseline;
    // Spacing 1 has to come first in the list, because the second pass is compared with the step
    // saved here.
    if (spacing == 1.0f) single_step = step;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
      EXPECT_LE(layout.lines[i].width, kWidth);
      if (i == 0) continue;
      EXPECT_NEAR(layout.lines[i - 1].baseline - layout.lines[i].baseline, step, 0.01f);
      // Lines cover the text without gaps, so the space at a break belongs to the line before it.
      EXPECT_EQ(layout.lines[i].begin, layout.lines[i - 1].end);
      // Plain ASCII text, so the line's character index can be used as a byte index.
      EXPECT_EQ(text[layout.lines[i].begin - 1], ' ') << "lines break after spaces";
    }
    EXPECT_NEAR(step, single_step * spacing, 0.01f);
  }
}

TEST_F(TextLayoutTest, ChineseBreaksBetweenCharactersButNotBeforeClosingPunctuation) {
  // 16 ideographs then a full stop; no spaces anywhere.
  const std::string text =
      "\u5C0F\u718A\u5728\u6708\u4EAE\u4E0B\u9762\u6162\u6162\u5730\u7761\u7740\u4E86"
      "\u6674\u5929\u597D\u3002";
  // Line positions count code points, not UTF-8 bytes, so this copy is what they index; it must
  // match the text above.
  const std::u32string code_points =
      U"\u5C0F\u718A\u5728\u6708\u4EAE\u4E0B\u9762\u6162\u6162\u5730\u7761"
      U"\u7740\u4E86\u6674\u5929\u597D\u3002";
  const float one = Unwrapped("\u5C0F").preferred_width;
  // At 4.5 characters, filling lines greedily gives 4, 4, 4, 4 and then the full stop alone; at
  // 16.2 the stop is again the first not to fit. Both would start a line with it unless the break
  // moves back. At 5.5 the stop falls inside the last line.
  for (const float width : {one * 4.5f, one * 16.2f, one * 5.5f}) {
    const TextLayout layout = Lay(text, {}, width, 1000);
    EXPECT_GT(layout.lines.size(), 1u) << width;
    for (const auto& line : layout.lines) {
      EXPECT_LE(line.width, width);
      EXPECT_NE(code_points[line.begin], U'\u3002') << "a full stop began a line at width " << width;
    }
  }
}

TEST_F(TextLayoutTest, WordWiderThanTheBoxBreaksInside) {
  // The second text adds a short word in front, so the long one must be split even after a break
  // at a space was possible.
  for (const char* text : {"Supercalifragilistic", "Oh Supercalifragilistic"}) {
    const TextLayout layout = Lay(text, {}, 60, 400);
    EXPECT_GT(layout.lines.size(), 2u) << text;
    for (const auto& line : layout.lines) EXPECT_LE(line.width, 60) << text;
  }
}

TEST_F(TextLayoutTest, NineAlignments) {
  constexpr float kWidth = 300, kHeight = 200;
  const HorizontalAlign horizontals[] = {HorizontalAlign::kLeft, HorizontalAlign::kCenter,
                                         HorizontalAlign::kRight};
  const VerticalAlign verticals[] = {VerticalAlign::kTop, VerticalAlign::kMiddle, VerticalAlign::kBottom};
  const float kInkX[] = {0, 0.5f, 1};  // share of the free width left of the line
  const float kInkY[] = {1, 0.5f, 0};  // share of the free height below the block
  TextStyle style;
  for (int h = 0; h < 3; ++h) {
    for (int v = 0; v < 3; ++v) {
      style.horizontal = horizontals[h];
      style.vertical = verticals[v];
      const TextLayout layout = Lay("Good night,\nmoon", style, kWidth, kHeight);
      ASSERT_EQ(layout.lines.size(), 2u);
      for (const auto& line : layout.lines) EXPECT_NEAR(line.x, (kWidth - line.width) * kInkX[h], 0.01f);
      // The block of lines [bottom, bottom + preferred_height] sits kInkY of the way up.
      const auto metrics = GameFonts().Get(GameFonts().Main(FontWeight::kRegular)).Metrics(layout.size);
      // The descender is negative with y up, so adding it goes down from the last baseline to the
      // bottom of the block.
      const float bottom = layout.lines[1].baseline + metrics.descender;
      EXPECT_NEAR(bottom, (kHeight - layout.preferred_height) * kInkY[v], 0.01f) << h << v;
      EXPECT_NEAR(layout.lines[0].baseline + metrics.ascender - bottom, layout.preferred_height, 0.01f);
      // Quads follow the lines: the ink of the first line starts near its x.
      float left = kWidth;
      for (const auto& quad : layout.quads) left = std::min(left, quad.screen.x);
      // Ink may start a few pixels off the line's x because glyphs have side bearings, hence the
      // wide tolerance.
      EXPECT_NEAR(left, std::min(layout.lines[0].x, layout.lines[1].x), 4.0f) << h << v;
    }
  }
}

TEST_F(TextLayoutTest, QuadsAreInBoxPixelsWithYUp) {
  TextStyle style;
  style.size = 30;
  const TextLayout layout = Lay("Hello", style, 400, 200);
  ASSERT_EQ(layout.quads.size(), 5u);
  for (const auto& quad : layout.quads) {
    EXPECT_GT(quad.screen.y, 200 - 40) << "top-aligned text sits near the top, which is high y";
    EXPECT_LE(quad.screen.y + quad.screen.height, 200);
    // Quads are as large as their atlas entries, so glyphs are drawn one texel to a pixel.
    EXPECT_EQ(quad.screen.width, quad.atlas.width);
    EXPECT_EQ(quad.screen.height, quad.atlas.height);
  }
  for (std::size_t i = 1; i < layout.quads.size(); ++i)
    EXPECT_GT(layout.quads[i].screen.x, layout.quads[i - 1].screen.x);
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
  TextStyle style;
  style.best_fit = true;
  style.min_size = 8;
  style.max_size = 64;
  constexpr float kWidth = 240, kHeight = 80;
  // One above the maximum, so the first text may take the maximum itself and still be smaller.
  float previous = style.max_size + 1;
  for (const char* text :
       {"Hi", "Hello, bear", "Hello, bear! Time to brush your teeth and find your blanket."}) {
    const TextLayout layout = Lay(text, style, kWidth, kHeight);
    EXPECT_TRUE(layout.fits) << text;
    EXPECT_LT(layout.size, previous) << text;
    previous = layout.size;
    TextStyle larger = style;
    larger.best_fit = false;
    larger.size = layout.size + 1;
    // One size up must no longer fit, which shows the chosen size is the largest. At the maximum
    // this says nothing, as the cap and not the box may have stopped it.
    if (layout.size < style.max_size) {
      EXPECT_FALSE(Lay(text, larger, kWidth, kHeight).fits) << text;
    }
  }
  EXPECT_EQ(Lay("Hi", style, kWidth, kHeight).size, 64) << "short text is capped at the maximum";
  EXPECT_EQ(Lay(std::string(400, 'W'), style, kWidth, kHeight).size, 8) << "hopeless text gets the minimum";
}

TEST_F(TextLayoutTest, TruncateDropsWhatLeavesTheBox) {
  const std::string text = "one two three four five six seven eight nine ten";
  TextStyle style;
  const TextLayout overflowing = Lay(text, style, 100, 60);
  // Without truncation the lines past the box are kept and only fits reports the overflow.
  EXPECT_FALSE(overflowing.fits);
  style.overflow = TextOverflow::kTruncate;
  const TextLayout truncated = Lay(text, style, 100, 60);
  EXPECT_GE(truncated.lines.size(), 1u);
  EXPECT_LT(truncated.lines.size(), overflowing.lines.size());
  EXPECT_LT(truncated.quads.size(), overflowing.quads.size());
  const auto metrics = GameFonts().Get(GameFonts().Main(FontWeight::kRegular)).Metrics(truncated.size);
  for (const auto& line : truncated.lines) EXPECT_GE(line.baseline + metrics.descender, -0.5f);
  // Confirms that the untruncated text really leaves the box, or the check above would prove
  // nothing.
  EXPECT_LT(overflowing.lines.back().baseline + metrics.descender, -0.5f);

  style.wrap = false;
  const TextLayout cut = Lay(text, style, 100, 60);
  ASSERT_EQ(cut.lines.size(), 1u);
  // Unwrapped text keeps its single line and loses the quads past the right edge; ink may pass the
  // width of 100 by 2 pixels.
  for (const auto& quad : cut.quads) EXPECT_LE(quad.screen.x + quad.screen.width, 102);
}

TEST_F(TextLayoutTest, ColorTagsAndOutlineColourQuads) {
  TextStyle style;
  style.color = {0.1f, 0.2f, 0.3f};
  style.outline_width = 2;
  style.outline_color = {0.5f, 0.5f, 0.5f};
  const TextLayout layout = Lay("a<color=red>b</color><color=#0000FF80>c</color>", style);
  // Three rings come first and then three fills, so no ring is drawn over a neighbouring letter. A
  // ring keeps the outline colour but takes the alpha of its letter's tag, as the third one shows.
  ASSERT_EQ(layout.quads.size(), 6u);
  constexpr float kHalf = 128 / 255.0f;  // the tag's alpha, 0x80
  const Color expected[] = {{0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, kHalf},
                            style.color,        {1, 0, 0},          {0, 0, 1, kHalf}};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(layout.quads[i].color, expected[i]) << i;
  // Each ring is larger than the fill it surrounds.
  for (int i = 0; i < 3; ++i) EXPECT_GT(layout.quads[i].screen.width, layout.quads[i + 3].screen.width);
}

TEST_F(TextLayoutTest, InvalidUtf8DrawsReplacementsWithoutCrashing) {
  // The literal is split because b is a hex digit and would otherwise be read as part of the
  // escape. The bad byte becomes one replacement glyph between the two letters.
  EXPECT_EQ(Unwrapped("a\xFF"
                      "b")
                .quads.size(),
            3u);
  // Deterministic noise: every byte value, odd lengths, stray tags and newlines.
  std::uint32_t state = 12345;
  for (int round = 0; round < 50; ++round) {
    std::string noise;
    for (int i = 0; i < 40; ++i) {
      // The unsigned state wraps around, and its top byte is used because the low bits of such a
      // generator repeat quickly. The fixed seed makes a failure repeatable.
      state = state * 1664525u + 1013904223u;
      noise.push_back(static_cast<char>(state >> 24));
    }
    // Ends the input in the middle of a tag, so the parser meets the end of the text while still
    // reading one.
    noise += "<b><color=";
    const TextLayout layout = Lay(noise, {}, 120, 80);
    EXPECT_FALSE(layout.lines.empty());
  }
}

}  // namespace
}  // namespace engine
