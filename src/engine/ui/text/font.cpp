/*
 * Builds a FreeType face for coverage, metrics and glyph images and a HarfBuzz font for shaping,
 * both over one byte buffer. That buffer must neither move nor change while either handle lives.
 * Some const methods still set a size on these shared handles, so the result of ShapingFont keeps
 * its scale only until the next call to it.
 */
#include "engine/ui/text/font.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>

#include <cmath>
#include <cstring>

#include "engine/core/log.h"

namespace engine {

std::unique_ptr<Font> Font::Load(std::vector<unsigned char> bytes, std::string_view name, int face_index) {
  auto font = std::make_unique<Font>(Token{});
  font->name_ = name;
  font->bytes_ = std::move(bytes);
  if (FT_Init_FreeType(&font->library_) != 0) {
    // Null keeps the destructor, which runs on this early return, from freeing a library that
    // never started.
    font->library_ = nullptr;
    Log::Error(fmt::format("font {}: FreeType did not start", name));
    return nullptr;
  }
  if (FT_New_Memory_Face(font->library_, font->bytes_.data(), static_cast<FT_Long>(font->bytes_.size()),
                         face_index, &font->face_) != 0) {
    font->face_ = nullptr;
    Log::Error(fmt::format("font {}: not a readable font ({} bytes)", name, font->bytes_.size()));
    return nullptr;
  }
  // HarfBuzz refers to the bytes without copying them. The font holds the face and the face holds
  // the blob, so both local references can be dropped below.
  hb_blob_t* blob =
      hb_blob_create(reinterpret_cast<const char*>(font->bytes_.data()),
                     static_cast<unsigned>(font->bytes_.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(face_index));
  font->shaping_font_ = hb_font_create(face);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return font;
}

Font::~Font() {
  hb_font_destroy(shaping_font_);
  // The face must go before the library it was made from.
  if (face_) FT_Done_Face(face_);
  if (library_) FT_Done_FreeType(library_);
}

bool Font::Covers(char32_t code_point) const { return FT_Get_Char_Index(face_, code_point) != 0; }

FontMetrics Font::Metrics(float size_px) const {
  const float scale = size_px / static_cast<float>(face_->units_per_EM);
  const float ascender = static_cast<float>(face_->ascender) * scale;
  const float descender = static_cast<float>(face_->descender) * scale;
  const float height = static_cast<float>(face_->height) * scale;
  // The descender is negative, so the inner subtraction gives the full extent. With 1000 units per
  // em, size 20, ascender 800, descender -200 and height 1200, the result is 16, -4 and a gap of
  // 24 - 20 = 4.
  return {ascender, descender, std::max(0.0f, height - (ascender - descender))};
}

hb_font_t* Font::ShapingFont(float size_px) const {
  const int scale = static_cast<int>(std::lround(size_px * 64));
  hb_font_set_scale(shaping_font_, scale, scale);
  return shaping_font_;
}

GlyphBitmap Font::Rasterize(std::uint32_t glyph_index, int size_px, float outline_px) const {
  GlyphBitmap out;
  if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(size_px)) != 0) return out;
  // Light hinting snaps only vertically, so shaped advances still match the drawn glyphs.
  if (FT_Load_Glyph(face_, glyph_index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return out;
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(face_->glyph, &glyph) != 0) return out;
  if (outline_px > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library_, &stroker) == 0) {
      FT_Stroker_Set(stroker, static_cast<FT_Fixed>(std::lround(outline_px * 64)), FT_STROKER_LINECAP_ROUND,
                     FT_STROKER_LINEJOIN_ROUND, 0);
      FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
      FT_Stroker_Done(stroker);
    }
  }
  // Success also swaps the glyph for its bitmap and frees the old one, so the single release below
  // fits either outcome.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    const auto* bitmap_glyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bitmap = bitmap_glyph->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = bitmap_glyph->left;
    out.top = bitmap_glyph->top;
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    // FreeType rows may be padded while the output is packed: with width 5 and pitch 8, row 2 is
    // copied from offset 16 to offset 10.
    for (int row = 0; row < out.height; ++row) {
      std::memcpy(out.pixels.data() + static_cast<std::size_t>(row) * out.width,
                  bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch, out.width);
    }
  }
  FT_Done_Glyph(glyph);
  return out;
}

}  // namespace engine
