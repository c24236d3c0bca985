#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

// Vertical metrics at one size, in pixels; the descender is negative (below the baseline).
struct FontMetrics {
  float ascender = 0;
  float descender = 0;
  float line_gap = 0;
};

// One glyph's coverage image, A8, rows top to bottom. left/top place its top-left corner
// relative to the pen on the baseline (top counts up).
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<std::uint8_t> pixels;
};

// One font face loaded from bytes held in memory: answers coverage, gives shaping at a size and
// rasterises glyphs, filled or as an outline ring. For one thread: shaping and rasterising set
// the face's size.
class Font {
  struct Token {};  // lets Load reach the constructor through make_unique

 public:
  // Null, with an error logged, when the bytes are not a font FreeType can read.
  static std::unique_ptr<Font> Load(std::vector<unsigned char> bytes, std::string_view name,
                                    int face_index = 0);
  explicit Font(Token) {}
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Name() const { return name_; }
  bool Covers(char32_t code_point) const;
  FontMetrics Metrics(float size_px) const;
  // The shaping font scaled so positions come out in 1/64 pixel at size_px.
  hb_font_t* ShapingFont(float size_px) const;
  // outline_px > 0 gives the ring of that width around the glyph instead of its fill.
  GlyphBitmap Rasterize(std::uint32_t glyph, int size_px, float outline_px) const;

 private:
  std::string name_;
  std::vector<unsigned char> bytes_;  // FreeType and HarfBuzz read from these for the font's life
  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
  hb_font_t* shaping_font_ = nullptr;
};

}  // namespace engine
