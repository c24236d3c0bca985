/*
 * Checks how a FontSet picks a font for each character, turns requested font names into a weight,
 * and reads its families from disk. Cases that need the full set share the one from GameFonts(),
 * while those that need missing files or a record of reads pass their own reader to
 * LoadGameFontSet. The expected names are font files, so those cases hold only where the fonts are
 * installed.
 */
#include "engine/ui/text/font_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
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
  // The third argument is a font to keep. A space alone would go to the main family, but the
  // Chinese font covers it too, so it stays there.
  EXPECT_EQ(fonts.Choose(U' ', FontWeight::kRegular, chinese), chinese);
  // The main font has no Arabic, so it is not kept and the answer equals the one without a font to
  // keep.
  EXPECT_EQ(fonts.Choose(U'\u0628', FontWeight::kRegular, fonts.Main(FontWeight::kRegular)),
            fonts.Choose(U'\u0628', FontWeight::kRegular));
}

TEST(FontSetTest, AnyRequestedNameIsAnsweredFromTheTable) {
  const FontSet& fonts = GameFonts();
  EXPECT_EQ(fonts.Resolve("Arial.ttf"), FontWeight::kRegular);
  EXPECT_EQ(fonts.Resolve("ARIAL BOLD.TTF"), FontWeight::kBold);
  EXPECT_EQ(fonts.Resolve("Comfortaa-Bold.ttf"), FontWeight::kBold);

  int warnings = 0;
  const int listener =
      Log::AddListener([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
  // The set is shared by the whole test program and warns once per name, so no other test may
  // resolve this name first or the count stays 0. The second spelling differs only in case and
  // counts as the same name.
  EXPECT_EQ(fonts.Resolve("NoSuchFont.otf"), FontWeight::kRegular);
  EXPECT_EQ(fonts.Resolve("nosuchfont.OTF"), FontWeight::kRegular);
  // The listener holds a reference to the local counter, so it must go before the counter does.
  Log::RemoveListener(listener);
  EXPECT_EQ(warnings, 1) << "an unmapped name warns once, not every frame it is drawn";
}

TEST(FontSetTest, FamiliesWhoseFilesAreMissingAreSkipped) {
  const FontSet none = LoadGameFontSet([](std::string_view) { return std::vector<unsigned char>{}; });
  EXPECT_TRUE(none.Empty());
  // Without the rounded and Arabic faces the Chinese one leads and the last resort draws Arabic.
  const FontSet partial = LoadGameFontSet([](std::string_view file) {
    return file.starts_with("wqy") || file.starts_with("DejaVu") ? ReadSystemFont(file)
                                                                 : std::vector<unsigned char>{};
  });
  ASSERT_FALSE(partial.Empty());
  EXPECT_EQ(partial.Get(partial.Main(FontWeight::kRegular)).Name(), "wqy-microhei.ttc");
  EXPECT_EQ(partial.Get(partial.Choose(U'\u0628', FontWeight::kBold)).Name(), "DejaVuSans-Bold.ttf");
}

TEST(FontSetTest, FallBacksAreReadOnlyWhenACharacterReachesThem) {
  // Declared before the set because the reader keeps a reference to it and is called again by
  // later Choose calls.
  std::vector<std::string> read;
  const FontSet fonts = LoadGameFontSet([&](std::string_view file) {
    read.emplace_back(file);
    return ReadSystemFont(file);
  });
  const std::vector<std::string> main = {"Comfortaa-Regular.ttf", "Comfortaa-Bold.ttf"};
  EXPECT_EQ(read, main);
  EXPECT_EQ(fonts.LoadedFamilies(), 1u);
  fonts.Choose(U'Д', FontWeight::kBold);
  EXPECT_EQ(read, main) << "the main family covers Cyrillic";
  EXPECT_EQ(fonts.Get(fonts.Choose(U'中', FontWeight::kRegular)).Name(), "wqy-microhei.ttc");
  EXPECT_EQ(fonts.LoadedFamilies(), 3u) << "Arabic was passed through on the way";
  // Two main files, two Arabic ones and the single Chinese one make 5; the last resort below adds
  // its two weights for 7.
  EXPECT_EQ(read.size(), 5u);
  EXPECT_EQ(fonts.Get(fonts.Choose(U'\u2603', FontWeight::kBold)).Name(), "DejaVuSans-Bold.ttf");
  EXPECT_EQ(read.size(), 7u);
}

TEST(FontSetTest, MappedNamesCanBeAdded) {
  // A set without a single font can still map names.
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
