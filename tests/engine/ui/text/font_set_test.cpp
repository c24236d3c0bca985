#include "engine/ui/text/font_set.h"

#include <gtest/gtest.h>

#include "game_fonts.h"

namespace engine {
namespace {

TEST(FontSetTest, EachCharacterGoesToTheFirstFamilyCoveringIt) {
  struct Case {
    char32_t code_point;
    FontWeight weight;
    const char* font;
  };
  const Case cases[] = {
      {U'A', FontWeight::kRegular, "Comfortaa-Regular.ttf"},
      {U'A', FontWeight::kBold, "Comfortaa-Bold.ttf"},
      {U'\u0414', FontWeight::kRegular, "Comfortaa-Regular.ttf"},  // Cyrillic De
      {U'\u0628', FontWeight::kRegular, "NotoSansArabic-Regular.ttf"},
      {U'\u0628', FontWeight::kBold, "NotoSansArabic-Bold.ttf"},
      {U'\u4E2D', FontWeight::kRegular, "wqy-microhei.ttc"},
      {U'\u4E2D', FontWeight::kBold, "wqy-microhei.ttc"},              // no bold face: regular draws it
      {U'\u2603', FontWeight::kRegular, "DejaVuSans.ttf"},             // snowman, only in the last resort
      {U'\U000F0000', FontWeight::kRegular, "Comfortaa-Regular.ttf"},  // nobody: main's box
  };
  const FontSet& fonts = GameFonts();
  for (const auto& c : cases) {
    EXPECT_EQ(fonts.Get(fonts.Choose(c.code_point, c.weight)).Name(), c.font)
        << std::hex << static_cast<std::uint32_t>(c.code_point);
  }
}

TEST(FontSetTest, KeptFontWinsOnlyWhenItCoversTheCharacter) {
  const FontSet& fonts = GameFonts();
  const auto chinese = fonts.Choose(U'\u4E2D', FontWeight::kRegular);
  EXPECT_EQ(fonts.Choose(U' ', FontWeight::kRegular, chinese), chinese);
  EXPECT_EQ(fonts.Choose(U'\u0628', FontWeight::kRegular, fonts.Main(FontWeight::kRegular)),
            fonts.Choose(U'\u0628', FontWeight::kRegular));
}

TEST(FontSetTest, AnyRequestedNameIsAnsweredFromTheTable) {
  const FontSet& fonts = GameFonts();
  EXPECT_EQ(fonts.Resolve("Arial.ttf"), FontWeight::kRegular);
  EXPECT_EQ(fonts.Resolve("ARIAL BOLD.TTF"), FontWeight::kBold);
  EXPECT_EQ(fonts.Resolve("Comfortaa-Bold.ttf"), FontWeight::kBold);
  EXPECT_EQ(fonts.Resolve("NoSuchFont.otf"), FontWeight::kRegular);
  FontSet own = LoadGameFontSet([](std::string_view) { return std::vector<unsigned char>{}; });
  EXPECT_TRUE(own.Empty());
}

TEST(FontSetTest, MappedNamesCanBeAdded) {
  FontSet fonts;
  fonts.MapName("Title.ttf", FontWeight::kBold);
  EXPECT_EQ(fonts.Resolve("title.ttf"), FontWeight::kBold);
}

TEST(FontTest, RejectsBytesThatAreNotAFont) {
  EXPECT_EQ(Font::Load({'n', 'o', 'p', 'e'}, "nope"), nullptr);
  EXPECT_EQ(Font::Load({}, "empty"), nullptr);
}

}  // namespace
}  // namespace engine
