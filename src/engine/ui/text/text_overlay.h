#pragma once
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/image.h"
#include "engine/render/overlay.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

// Hands laid-out text to the renderer's 2D layer. It mirrors the atlas pages as white images
// whose alpha is glyph coverage, so each quad's colour tints its glyph.
class TextOverlay {
 public:
  // Copies the pages whose dirty flag is set and clears it; call once a frame before Add.
  void Sync(GlyphAtlas& atlas);
  // Appends the layout's quads with the text box's bottom-left corner at `origin` (screen
  // pixels, y up). The layout must be of the atlas generation last synced.
  void Add(const TextLayout& layout, glm::vec2 origin, Overlay& overlay,
           std::optional<glm::ivec4> clip = std::nullopt) const;
  // Null past the pages synced so far.
  const Image* Page(int page) const;

 private:
  std::vector<std::unique_ptr<Image>> pages_;  // overlay quads borrow these, so they never move
  int page_size_ = 0;
};

}  // namespace engine
