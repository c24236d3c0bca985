/*
 * Follows text from layout to drawable quads: LayoutText fills atlas pages, TextOverlay::Sync
 * copies the changed pages into images, and Add turns the layout's quads into overlay quads that
 * point at those images. Both tests lay out first and sync afterwards, because the images hold
 * only what the atlas held at the last Sync.
 */
#include "engine/ui/text/text_overlay.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game_fonts.h"

namespace engine {
namespace {

TEST(TextOverlayTest, QuadsSampleExactlyTheirGlyphsFromMirroredPages) {
  GlyphAtlas atlas(256, 4);
  TextStyle style;
  style.outline_width = 1;
  const TextLayout layout =
      LayoutText(GameFonts(), atlas, "Owl <color=#FF000080>\u0421\u043E\u0432\u0430</color>", style, 300, 60);
  TextOverlay text;
  text.Sync(atlas);
  // Sync also clears the dirty flags, which is what lets a later Sync skip pages that have not
  // changed.
  for (const auto& page : atlas.Pages()) EXPECT_FALSE(page.dirty);
  Overlay overlay;
  const glm::vec2 origin{100, 40};
  text.Add(layout, origin, overlay);
  ASSERT_EQ(overlay.quads.size(), layout.quads.size());

  for (std::size_t i = 0; i < layout.quads.size(); ++i) {
    const TextQuad& quad = layout.quads[i];
    const OverlayQuad& out = overlay.quads[i];
    EXPECT_EQ(out.rect, glm::vec4(quad.screen.x + origin.x, quad.screen.y + origin.y, quad.screen.width,
                                  quad.screen.height));
    EXPECT_EQ(Color::FromVec(out.colour), quad.color);
    const Image* image = std::get<const Image*>(out.texture);
    ASSERT_EQ(image, text.Page(quad.page));
    // Every texel under the uv rectangle is white with the atlas's coverage as alpha.
    const auto& coverage = atlas.Pages()[static_cast<std::size_t>(quad.page)].pixels;
    // The uv rectangle holds its low corner in x and y and its high corner in z and w, as
    // fractions of a page. Rounding matters: 19.9999 would truncate to 19 and shift the compared
    // block by a texel.
    const int x0 = static_cast<int>(std::lround(out.uv_rect.x * atlas.PageSize()));
    const int y0 = static_cast<int>(std::lround(out.uv_rect.y * atlas.PageSize()));
    const int x1 = static_cast<int>(std::lround(out.uv_rect.z * atlas.PageSize()));
    const int y1 = static_cast<int>(std::lround(out.uv_rect.w * atlas.PageSize()));
    ASSERT_EQ(x1 - x0, static_cast<int>(quad.screen.width));
    ASSERT_EQ(y1 - y0, static_cast<int>(quad.screen.height));
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const auto texel = image->Get(x, y);
        // Image and atlas share one row order, so no flip is needed. On a page 256 wide, texel (3,
        // 2) is coverage[515].
        ASSERT_EQ(texel,
                  Image::Texel(255, 255, 255, coverage[static_cast<std::size_t>(y) * atlas.PageSize() + x]));
      }
    }
  }
}

TEST(TextOverlayTest, SyncCopiesOnlyChangedPagesAndKeepsImagesInPlace) {
  GlyphAtlas atlas(128, 4);
  TextOverlay text;
  LayoutText(GameFonts(), atlas, "abc", {}, 300, 60);
  text.Sync(atlas);
  const Image* first = text.Page(0);
  ASSERT_NE(first, nullptr);
  const auto revision = first->Revision();
  text.Sync(atlas);
  EXPECT_EQ(first->Revision(), revision) << "nothing new, nothing copied";

  TextStyle big;
  big.size = 40;
  // Twenty-six capitals at size 40 overflow a small page, so the atlas has to add another beside
  // the one already synced.
  LayoutText(GameFonts(), atlas, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", big, 2000, 60);
  ASSERT_GT(atlas.Pages().size(), 1u);
  text.Sync(atlas);
  EXPECT_EQ(text.Page(0), first) << "quads already handed out still point at a live image";
  EXPECT_NE(first->Revision(), revision);
  EXPECT_NE(text.Page(static_cast<int>(atlas.Pages().size()) - 1), nullptr);
  EXPECT_EQ(text.Page(static_cast<int>(atlas.Pages().size())), nullptr);
}

}  // namespace
}  // namespace engine
