#include "engine/ui/text/shaped_paragraph.h"

#include <gtest/gtest.h>

#include "engine/ui/text/text_layout.h"
#include "game_fonts.h"

namespace engine {
namespace {

ShapedParagraph Shape(std::u32string_view text, bool bold = false) {
  const std::vector<StyledText::Style> styles(text.size(), {bold, {}});
  return ShapeParagraph(GameFonts(), text, styles, 32);
}

std::uint32_t OnlyGlyph(std::u32string_view letter) {
  const ShapedParagraph shaped = Shape(letter);
  EXPECT_EQ(shaped.runs.size(), 1u);
  EXPECT_EQ(shaped.runs.at(0).glyphs.size(), 1u);
  return shaped.runs.at(0).glyphs.at(0).index;
}

TEST(ShapedParagraphTest, ArabicJoinsAndRunsRightToLeft) {
  const std::u32string_view kBeh = U"\u0628";
  const std::u32string_view kWord = U"\u0628\u0628\u0628";  // beh beh beh: initial, medial, final
  const ShapedParagraph shaped = Shape(kWord);
  ASSERT_EQ(shaped.runs.size(), 1u);
  const auto& run = shaped.runs[0];
  EXPECT_TRUE(run.right_to_left);
  EXPECT_TRUE(shaped.right_to_left);
  EXPECT_EQ(GameFonts().Get(run.font).Name(), "NotoSansArabic-Regular.ttf");
  ASSERT_EQ(run.glyphs.size(), 3u);
  // Visual order left to right is the last letter first.
  EXPECT_EQ(run.glyphs[0].cluster, 2u);
  EXPECT_EQ(run.glyphs[2].cluster, 0u);
  const std::uint32_t isolated = OnlyGlyph(kBeh);
  for (const auto& glyph : run.glyphs) EXPECT_NE(glyph.index, isolated) << "cluster " << glyph.cluster;
  EXPECT_NE(run.glyphs[0].index, run.glyphs[1].index) << "final and medial forms differ";
  EXPECT_NE(run.glyphs[1].index, run.glyphs[2].index) << "medial and initial forms differ";
}

TEST(ShapedParagraphTest, RunsSplitByScriptFontAndDirection) {
  struct Case {
    const char32_t* text;
    std::vector<std::size_t> run_begins;
    const char* directions;  // per run: L left to right, R right to left
    const char* fonts;       // per run: M main, A Arabic, C Chinese
  };
  const Case cases[] = {
      {U"Hello \u041C\u0438\u0440", {0, 6}, "LL", "MM"},  // Latin, Cyrillic: one font, two scripts
      {U"moon \u6708\u4EAE \u0642\u0645\u0631", {0, 5, 8}, "LLR", "MCA"},
      {U"\u0642\u0645\u0631 moon", {0, 4}, "RL", "AM"},
      // Between an Arabic and a Latin word the space reads as its paragraph does.
      {U"moon \u0642\u0645\u0631 moon", {0, 5, 8, 9}, "LRLL", "MAAM"},
      {U"\u0642\u0645\u0631 \u0642\u0645\u0631, moon", {0, 9}, "RL", "AM"},
  };
  for (const auto& c : cases) {
    const ShapedParagraph shaped = Shape(c.text);
    std::vector<std::size_t> begins;
    std::string directions;
    std::string fonts;
    for (const auto& run : shaped.runs) {
      begins.push_back(run.begin);
      directions += run.right_to_left ? 'R' : 'L';
      const std::string& name = GameFonts().Get(run.font).Name();
      fonts += name.starts_with("Comfortaa")        ? 'M'
               : name.starts_with("NotoSansArabic") ? 'A'
               : name.starts_with("wqy")            ? 'C'
                                                    : '?';
    }
    EXPECT_EQ(begins, c.run_begins);
    EXPECT_EQ(directions, c.directions);
    EXPECT_EQ(fonts, c.fonts);
  }
}

TEST(ShapedParagraphTest, MixedDirectionLinePlacesArabicRightToLeftBetweenLatinWords) {
  GlyphAtlas atlas;
  TextStyle style;
  style.wrap = false;
  // "sleep <qamar> well" with the Arabic word in the middle of left-to-right text.
  const std::string text = "sleep \u0642\u0645\u0631 well";
  const TextLayout layout = LayoutText(GameFonts(), atlas, text, style, 600, 100);
  // Fill quads in visual order: s l e e p, then the Arabic letters last-first, then w e l l.
  ASSERT_EQ(layout.quads.size(), 12u);
  std::vector<float> xs;
  for (const auto& quad : layout.quads) xs.push_back(quad.screen.x);
  EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
  // A right-to-left paragraph puts its first word at the right.
  const TextLayout rtl = LayoutText(GameFonts(), atlas, "\u0642\u0645\u0631 moon", style, 600, 100);
  ASSERT_EQ(rtl.quads.size(), 7u);
  float arabic_left = 1e9f, latin_right = 0;
  for (std::size_t i = 0; i < rtl.quads.size(); ++i) {
    const auto& quad = rtl.quads[i];
    if (i < 4)
      latin_right = std::max(latin_right, quad.screen.x + quad.screen.width);
    else
      arabic_left = std::min(arabic_left, quad.screen.x);
  }
  EXPECT_LT(latin_right, arabic_left);
}

}  // namespace
}  // namespace engine
