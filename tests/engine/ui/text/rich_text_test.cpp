/*
 * Parses small pieces of markup and compares the visible text and the style of each character with
 * a table. Marks folds the styles into a string, so a row can state both as literals. Recognised
 * tags vanish from the text, while unknown, malformed or unmatched ones stay in it as ordinary
 * characters.
 */
#include "engine/ui/text/rich_text.h"

#include <gtest/gtest.h>

#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

// Differs from the colours used in tags, so a return to the base colour after a closing tag can be
// seen.
constexpr Color kBase{0.1f, 0.2f, 0.3f};
constexpr Color kRed{1, 0, 0};

// The visible text, with one mark a character: '.' plain, 'b' bold, 'r' red, 'B' bold red,
// 'x' any other colour.
std::string Marks(const StyledText& styled) {
  std::string marks;
  for (const auto& style : styled.styles) {
    if (style.color == kBase)
      marks += style.bold ? 'b' : '.';
    else if (style.color == kRed)
      marks += style.bold ? 'B' : 'r';
    else
      marks += 'x';
  }
  return marks;
}

TEST(RichTextTest, TagsSetStylesAndEverythingElseStaysText) {
  struct Case {
    const char* markup;
    const char32_t* text;
    const char* marks;
  };
  const Case cases[] = {
      {"a<b>bc</b>d", U"abcd", ".bb."},
      {"<color=red>r</color>.", U"r.", "r."},
      {"<color=#FF0000>r</color><color=#ff0000ff>r</color>", U"rr", "rr"},
      {"<color=\"red\">r</color>", U"r", "r"},
      {"<color=#00FF0080>x</color>", U"x", "x"},
      {"<b><color=red>B</color>b</b>", U"Bb", "Bb"},
      {"<color=red>r<color=#123456>x</color>r</color>", U"rxr", "rxr"},
      {"<i>a</i>", U"<i>a</i>", "........"},
      {"</b>a", U"</b>a", "....."},
      {"</color>", U"</color>", "........"},
      {"<color=#12>a", U"<color=#12>a", "............"},
      {"<color=mauve>", U"<color=mauve>", "............."},
      {"1 < 2 > 0", U"1 < 2 > 0", "........."},
      {"<b", U"<b", ".."},
      {"<b>open", U"open", "bbbb"},
  };
  for (const auto& c : cases) {
    // The parser works on code points, so the UTF-8 markup is decoded first.
    const StyledText styled = ParseRichText(DecodeUtf8(c.markup), kBase);
    EXPECT_EQ(styled.text, c.text) << c.markup;
    EXPECT_EQ(Marks(styled), c.marks) << c.markup;
  }
}

TEST(RichTextTest, ColorTagReadsAlpha) {
  const StyledText styled = ParseRichText(U"<color=#11223344>a", kBase);
  const Color color = styled.styles.at(0).color;
  // Channels are stored as shares of 255, so 0x11 comes back as 17 and the alpha 0x44 as 68, give
  // or take float rounding.
  EXPECT_NEAR(color.r * 255, 0x11, 1e-3);
  EXPECT_NEAR(color.a * 255, 0x44, 1e-3);
}

}  // namespace
}  // namespace engine
