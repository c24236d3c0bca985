#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/ui/text/font_set.h"

namespace engine {

// Rasterised glyphs packed into square A8 pages on the CPU, cached by font, glyph, size and
// outline width. When the page limit is reached every page is cleared and the generation moves
// on, so memory stays bounded; a quad made in an older generation must be laid out again.
class GlyphAtlas {
 public:
  // Where a glyph sits: a rectangle of a page (rows top to bottom) and its offset from the pen.
  struct Entry {
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;
    int left = 0, top = 0;  // top counts up from the baseline
  };
  struct Page {
    std::vector<std::uint8_t> pixels;  // PageSize() squared, one coverage byte each
    bool dirty = true;                 // set whenever pixels change; whoever uploads clears it
  };

  explicit GlyphAtlas(int page_size = 1024, int max_pages = 4);

  // What a glyph that finds every page full does: clear the atlas, or come back empty (uncached)
  // so the quads already made from this generation stay valid.
  enum class WhenFull { kReset, kSkip };

  // Rasterises on first use. Empty glyphs (spaces) and any too big for a page come back with
  // zero size.
  Entry Get(const FontSet& fonts, FontSet::FontId font, std::uint32_t glyph, int size_px, float outline_px,
            WhenFull when_full = WhenFull::kReset);

  int PageSize() const { return page_size_; }
  std::vector<Page>& Pages() { return pages_; }
  const std::vector<Page>& Pages() const { return pages_; }
  std::uint64_t Generation() const { return generation_; }
  void Reset();

 private:
  struct Key {
    FontSet::FontId font;
    std::uint32_t glyph;
    int size_px;
    int outline_64ths;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Shelf {
    int y, height, next_x;
  };
  struct PagePacking {
    std::vector<Shelf> shelves;
    int next_y = 0;
  };
  bool Place(int width, int height, WhenFull when_full, Entry& entry);
  bool PlaceOnPage(std::size_t page, int width, int height, Entry& entry);

  int page_size_;
  int max_pages_;
  std::uint64_t generation_ = 0;
  std::vector<Page> pages_;
  std::vector<PagePacking> packing_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
};

}  // namespace engine
