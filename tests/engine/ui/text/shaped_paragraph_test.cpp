#include "engine/ui/text/shaped_paragraph.h"

#include <gtest/gtest.h>

#include <algorithm>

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

// Words are told apart by colour: each gets its own, and its quads' left edges must be in the
// expected order on screen.
std::vector<Color> WordOrderOnScreen(std::string_view markup) {
  GlyphAtlas atlas;
  TextStyle style;
  style.wrap = false;
  const TextLayout layout = LayoutText(GameFonts(), atlas, markup, style, 800, 100);
  std::vector<std::pair<float, Color>> lefts;
  for (const auto& quad : layout.quads) {
    auto found =
        std::find_if(lefts.begin(), lefts.end(), [&](const auto& l) { return l.second == quad.color; });
    if (found == lefts.end()) {
      lefts.emplace_back(quad.screen.x, quad.color);
    } else {
      found->first = std::min(found->first, quad.screen.x);
    }
  }
  std::sort(lefts.begin(), lefts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Color> order;
  for (const auto& [left, color] : lefts) order.push_back(color);
  return order;
}

TEST(ShapedParagraphTest, WordsOfMixedDirectionLinesAppearInReadingOrder) {
  const Color kRed{1, 0, 0}, kGreen{0, 128 / 255.0f, 0}, kBlue{0, 0, 1};
  const Color kWhite = Color::White();
  // Left-to-right paragraph: an Arabic word keeps its place between the Latin ones, and two
  // Arabic words side by side read right to left as a pair.
  EXPECT_EQ(WordOrderOnScreen("<color=red>sleep</color> \u0642\u0645\u0631 <color=blue>well</color>"),
            (std::vector{kRed, kWhite, kBlue}));
  EXPECT_EQ(WordOrderOnScreen("<color=red>sleep</color> \u0642\u0645\u0631 <color=green>\u0646\u0645</color> "
                              "<color=blue>well</color>"),
            (std::vector{kRed, kGreen, kWhite, kBlue}));
  // Right-to-left paragraph: its first word on the right, Latin words inside keep their order.
  EXPECT_EQ(WordOrderOnScreen("\u0642\u0645\u0631 <color=red>good</color> <color=blue>night</color>"),
            (std::vector{kRed, kBlue, kWhite}));
  EXPECT_EQ(WordOrderOnScreen("\u0642\u0645\u0631 <color=green>\u0646\u0645</color>"),
            (std::vector{kGreen, kWhite}));
}

}  // namespace
}  // namespace engine
