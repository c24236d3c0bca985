/*
 * Covers the atlas that caches rasterised glyphs: what makes an entry distinct, how entries are
 * packed, and what happens when pages run out. Each test builds its own atlas from a page size in
 * pixels and a page limit, chosen so that it either holds everything or overflows. Generation()
 * stays 0 until the atlas resets, and a layout records the generation its quads belong to.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <gtest/gtest.h>

#include "engine/ui/text/text_layout.h"
#include "game_fonts.h"

namespace engine {
namespace {

constexpr int kSize = 32;

// Edges that only touch do not count: a 10 wide entry at x 0 and another at x 10 are neighbours,
// not an overlap.
bool Overlap(const GlyphAtlas::Entry& a, const GlyphAtlas::Entry& b) {
  return a.page == b.page && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
         b.y < a.y + a.height;
}

TEST(GlyphAtlasTest, CachesByFontGlyphSizeAndOutline) {
  const FontSet& fonts = GameFonts();
  const auto font = fonts.Main(FontWeight::kRegular);
  GlyphAtlas atlas(256, 4);
  const auto first = atlas.Get(fonts, font, 40, kSize, 0);
  ASSERT_GT(first.width, 0);
  // Clears the flags so that a set one below can only come from a later write.
  for (auto& page : atlas.Pages()) page.dirty = false;

  const auto again = atlas.Get(fonts, font, 40, kSize, 0);
  EXPECT_EQ(again.x, first.x);
  EXPECT_EQ(again.y, first.y);
  EXPECT_FALSE(atlas.Pages()[0].dirty) << "a cached glyph writes nothing";

  const auto larger = atlas.Get(fonts, font, 40, kSize * 2, 0);
  const auto ring = atlas.Get(fonts, font, 40, kSize, 2);
  const auto bold = atlas.Get(fonts, fonts.Main(FontWeight::kBold), 40, kSize, 0);
  EXPECT_TRUE(atlas.Pages()[0].dirty);
  EXPECT_GT(larger.height, first.height);
  // An outline of 2 reaches about 2 pixels past the glyph on both sides, so about 4 in width;
  // asking for 3 leaves a pixel for rounding.
  EXPECT_GE(ring.width, first.width + 3);
  for (const auto* other : {&larger, &ring, &bold}) EXPECT_FALSE(Overlap(first, *other));
}

TEST(GlyphAtlasTest, PacksWithoutOverlapAndCopiesCoverage) {
  const FontSet& fonts = GameFonts();
  const auto font = fonts.Main(FontWeight::kRegular);
  GlyphAtlas atlas(256, 8);
  std::vector<GlyphAtlas::Entry> entries;
  for (std::uint32_t glyph = 3; glyph < 80; ++glyph) {
    for (const int size : {12, 20, 31}) entries.push_back(atlas.Get(fonts, font, glyph, size, 0));
  }
  // Must hold before the comparisons, since a reset would let later entries reuse the places of
  // earlier ones.
  ASSERT_EQ(atlas.Generation(), 0u) << "eight pages hold these";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& e = entries[i];
    if (e.width == 0) continue;
    EXPECT_LE(e.x + e.width, atlas.PageSize());
    EXPECT_LE(e.y + e.height, atlas.PageSize());
    for (std::size_t j = i + 1; j < entries.size(); ++j)
      EXPECT_FALSE(Overlap(e, entries[j])) << i << " " << j;
  }
  // The page holds exactly what the font rasterises.
  const auto& sample = entries[30];
  // Three sizes are stored per glyph starting at glyph 3, so entry 30 is glyph 3 + 30 / 3 = 13 at
  // the first size, 12.
  const GlyphBitmap bitmap = fonts.Get(font).Rasterize(13, 12, 0);
  ASSERT_EQ(sample.width, bitmap.width);
  const auto& page = atlas.Pages()[static_cast<std::size_t>(sample.page)].pixels;
  for (int row = 0; row < bitmap.height; ++row) {
    for (int col = 0; col < bitmap.width; ++col) {
      ASSERT_EQ(page[static_cast<std::size_t>(sample.y + row) * atlas.PageSize() + sample.x + col],
                bitmap.pixels[static_cast<std::size_t>(row) * bitmap.width + col]);
    }
  }
}

TEST(GlyphAtlasTest, PageLimitResetsAndLayoutStaysConsistent) {
  const FontSet& fonts = GameFonts();
  constexpr int kMaxPages = 2;
  GlyphAtlas atlas(128, kMaxPages);
  TextStyle style;
  style.size = 40;
  style.outline_width = 2;
  const char* texts[] = {"abcdefghijklm", "nopqrstuvwxyz", "ABCDEFGHIJKLM", "NOPQRSTUVWXYZ", "0123456789"};
  for (const char* text : texts) {
    // A reset may come in the middle of a layout. The quads handed back must still all belong to
    // the atlas as it is now, which the generation and page checks below look at.
    const TextLayout layout = LayoutText(fonts, atlas, text, style, 2000, 100);
    EXPECT_LE(atlas.Pages().size(), static_cast<std::size_t>(kMaxPages));
    EXPECT_EQ(layout.atlas_generation, atlas.Generation());
    for (const auto& quad : layout.quads) EXPECT_LT(quad.page, static_cast<int>(atlas.Pages().size()));
  }
  EXPECT_GT(atlas.Generation(), 0u) << "five texts of 40 px glyphs and rings overflow two small pages";
}

TEST(GlyphAtlasTest, GlyphLargerThanAPageIsEmpty) {
  GlyphAtlas atlas(32, 1);
  const auto entry = atlas.Get(GameFonts(), GameFonts().Main(FontWeight::kRegular), 40, 200, 0);
  EXPECT_EQ(entry.width, 0);
  // Resetting could not make room for a glyph bigger than the page, so the atlas must not try.
  EXPECT_EQ(atlas.Generation(), 0u);
}

}  // namespace
}  // namespace engine
