/*
 * Mirrors the glyph atlas in four-channel images and turns layout quads into overlay quads that
 * sample them. Sync has to come before Add, which uses the page size and images stored there.
 * Images share the atlas's page indices, so a quad's page number finds its image directly.
 */
#include "engine/ui/text/text_overlay.h"

#include <cstddef>

namespace engine {

void TextOverlay::Sync(GlyphAtlas& atlas) {
  if (atlas.PageSize() != page_size_) {
    pages_.clear();
    page_size_ = atlas.PageSize();
  }
  auto& atlas_pages = atlas.Pages();
  // After a reset the atlas may hold fewer pages than before; the spare images stay, as a frame
  // being drawn may still name them.
  while (pages_.size() < atlas_pages.size()) {
    // New images start as white with zero alpha, so they show nothing until a dirty page is copied
    // in.
    pages_.push_back(std::make_unique<Image>(page_size_, page_size_, Image::Texel(255, 255, 255, 0)));
  }
  for (std::size_t i = 0; i < atlas_pages.size(); ++i) {
    GlyphAtlas::Page& source = atlas_pages[i];
    if (!source.dirty) continue;
    std::uint8_t* texels = pages_[i]->MutableData();
    // Each coverage byte expands to four bytes, so pixel 5 fills bytes 20 to 23.
    for (std::size_t t = 0; t < source.pixels.size(); ++t) {
      texels[t * 4 + 0] = 255;
      texels[t * 4 + 1] = 255;
      texels[t * 4 + 2] = 255;
      texels[t * 4 + 3] = source.pixels[t];
    }
    source.dirty = false;
  }
}

void TextOverlay::Add(const TextLayout& layout, glm::vec2 origin, Overlay& overlay,
                      std::optional<glm::ivec4> clip) const {
  const auto size = static_cast<float>(page_size_);
  for (const TextQuad& quad : layout.quads) {
    const Image* page = Page(quad.page);
    // Quads naming a page that was not synced are skipped.
    if (!page) continue;
    OverlayQuad out;
    out.rect = {origin.x + quad.screen.x, origin.y + quad.screen.y, quad.screen.width, quad.screen.height};
    // On a 512 texel page, x 128 and width 32 give u from 0.25 to 0.3125.
    out.uv_rect = {quad.atlas.x / size, quad.atlas.y / size, (quad.atlas.x + quad.atlas.width) / size,
                   (quad.atlas.y + quad.atlas.height) / size};
    out.colour = quad.color.Vec();
    out.texture = page;
    out.clip = clip;
    overlay.Add(out);
  }
}

const Image* TextOverlay::Page(int page) const {
  if (page < 0 || static_cast<std::size_t>(page) >= pages_.size()) return nullptr;
  return pages_[static_cast<std::size_t>(page)].get();
}

}  // namespace engine
