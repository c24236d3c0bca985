/*
 * Keeps each rasterised glyph in a shared page and hands back its rectangle. Get answers from the
 * cache or rasterises, finds room through Place, copies the pixels in and records the entry. Pages
 * and their packing records match by index and must grow and clear together. A reset drops every
 * entry, so holders of older rectangles have to compare the generation.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>

#include "engine/core/log.h"

namespace engine {
namespace {

// Empty texels around each glyph so filtering never reaches a neighbour.
constexpr int kPadding = 1;
// A shelf taller than this multiple of a glyph wastes too much; the glyph opens a new one.
constexpr float kShelfSlack = 1.4f;

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
  std::size_t hash = std::hash<int>()(key.font);
  for (const std::size_t part : {std::size_t{key.glyph}, static_cast<std::size_t>(key.size_px),
                                 static_cast<std::size_t>(key.outline_64ths)}) {
    hash = hash * 1000003u ^ part;
  }
  return hash;
}

GlyphAtlas::GlyphAtlas(int page_size, int max_pages)
    : page_size_(page_size), max_pages_(std::max(1, max_pages)) {}

void GlyphAtlas::Reset() {
  entries_.clear();
  pages_.clear();
  packing_.clear();
  ++generation_;
}

GlyphAtlas::Entry GlyphAtlas::Get(const FontSet& fonts, FontSet::FontId font, std::uint32_t glyph,
                                  int size_px, float outline_px, WhenFull when_full) {
  // Outline widths are keyed in whole 64ths, and the glyph is drawn from that rounded value, so
  // requests sharing a key share an image: 1.5 and 1.501 both give 96.
  const Key key{font, glyph, size_px, static_cast<int>(std::lround(outline_px * 64))};
  if (const auto found = entries_.find(key); found != entries_.end()) return found->second;

  const GlyphBitmap bitmap =
      fonts.Get(font).Rasterize(glyph, size_px, static_cast<float>(key.outline_64ths) / 64);
  Entry entry;
  entry.left = bitmap.left;
  entry.top = bitmap.top;
  if (bitmap.width > 0 && bitmap.height > 0) {
    // Padding counts on both sides, so a 1024 page takes at most 1022 texels. A larger glyph keeps
    // zero size but is still cached, which stops it warning on each request.
    if (bitmap.width + 2 * kPadding > page_size_ || bitmap.height + 2 * kPadding > page_size_) {
      Log::Warning(fmt::format("glyph {} of {} at {} px is larger than an atlas page", glyph,
                               fonts.Get(font).Name(), size_px));
    } else if (!Place(bitmap.width, bitmap.height, when_full, entry)) {
      // Nothing is cached here, so a later request can try again.
      return Entry{};
    } else {
      // Take this reference only after Place, which may clear or grow the pages.
      Page& page = pages_[static_cast<std::size_t>(entry.page)];
      for (int row = 0; row < bitmap.height; ++row) {
        std::memcpy(page.pixels.data() + static_cast<std::size_t>(entry.y + row) * page_size_ + entry.x,
                    bitmap.pixels.data() + static_cast<std::size_t>(row) * bitmap.width, bitmap.width);
      }
      page.dirty = true;
    }
  }
  return entries_.emplace(key, entry).first->second;
}

bool GlyphAtlas::Place(int width, int height, WhenFull when_full, Entry& entry) {
  for (std::size_t page = 0; page < pages_.size(); ++page) {
    if (PlaceOnPage(page, width, height, entry)) return true;
  }
  if (static_cast<int>(pages_.size()) == max_pages_) {
    if (when_full == WhenFull::kSkip) return false;
    Log::Info(fmt::format("glyph atlas full at {} pages; clearing it", max_pages_));
    Reset();
  }
  // Zeroed pixels make the padding read as no coverage.
  pages_.push_back({std::vector<std::uint8_t>(static_cast<std::size_t>(page_size_) * page_size_, 0), true});
  packing_.emplace_back();
  // A fresh page has room because Get has already checked the padded size against the page.
  return PlaceOnPage(pages_.size() - 1, width, height, entry);
}

bool GlyphAtlas::PlaceOnPage(std::size_t page, int width, int height, Entry& entry) {
  PagePacking& packing = packing_[page];
  const int padded_width = width + 2 * kPadding;
  const int padded_height = height + 2 * kPadding;
  Shelf* best = nullptr;
  for (Shelf& shelf : packing.shelves) {
    const bool fits = shelf.height >= padded_height && shelf.next_x + padded_width <= page_size_;
    // At padded height 22 the limit is 30.8, so a shelf of 30 is accepted and one of 31 is not.
    // Among those that fit, the shortest wins.
    const bool snug = static_cast<float>(shelf.height) <= static_cast<float>(padded_height) * kShelfSlack;
    if (fits && snug && (!best || shelf.height < best->height)) best = &shelf;
  }
  if (!best) {
    // Failing before anything is changed lets Place go on to the next page.
    if (packing.next_y + padded_height > page_size_) return false;
    packing.shelves.push_back({packing.next_y, padded_height, 0});
    packing.next_y += padded_height;
    best = &packing.shelves.back();
  }
  entry.page = static_cast<int>(page);
  // A glyph 10 wide on a new shelf sits at x 1 and moves next_x to 12, so its neighbour starts at
  // 13.
  entry.x = best->next_x + kPadding;
  entry.y = best->y + kPadding;
  entry.width = width;
  entry.height = height;
  best->next_x += padded_width;
  return true;
}

}  // namespace engine
