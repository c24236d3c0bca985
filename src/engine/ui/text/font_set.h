#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text/font.h"

namespace engine {

enum class FontWeight { kRegular, kBold };

// The fonts text draws with: a main family and fall-backs, each character going to the first
// family that covers it. Also maps the font names content asks for onto a weight of this set.
class FontSet {
 public:
  using FontId = int;  // stable for the set's life; glyph caches key on it

  // The first family added is the main one. A family without bold draws bold with its regular.
  void AddFamily(std::unique_ptr<Font> regular, std::unique_ptr<Font> bold = nullptr);
  // A fall-back read only when a character first reaches it (no family before it covers one):
  // most texts never need the wide faces. `load` gives the regular face (null: covers nothing)
  // and the bold one.
  using FamilyLoader = std::function<std::pair<std::unique_ptr<Font>, std::unique_ptr<Font>>()>;
  void AddDeferredFamily(FamilyLoader load);
  bool Empty() const { return families_.empty(); }
  // Families read so far, of all added.
  std::size_t LoadedFamilies() const;

  // The font for a character: the first family covering it, else the main one (it then draws
  // its missing-glyph box). `keep` is returned instead when it covers the character, so
  // spaces and punctuation stay in the run around them.
  FontId Choose(char32_t code_point, FontWeight weight, FontId keep = kNoFont) const;
  const Font& Get(FontId id) const;
  FontId Main(FontWeight weight) const;

  // Any name is answered: those in the table (case aside) get their mapped weight, others the
  // main regular, with one warning a name.
  void MapName(std::string_view name, FontWeight weight);
  FontWeight Resolve(std::string_view requested_name) const;

  static constexpr FontId kNoFont = -1;

 private:
  struct Family {
    std::unique_ptr<Font> regular;
    std::unique_ptr<Font> bold;
    FamilyLoader load;  // set until a deferred family is read
  };
  FontId IdFor(std::size_t family, FontWeight weight) const;
  // Reads a deferred family on first need.
  const Family& Reached(std::size_t family) const;

  mutable std::vector<Family> families_;
  std::map<std::string, FontWeight, std::less<>> names_;
  mutable std::set<std::string, std::less<>> unmapped_warned_;
};

// The game's own set: the rounded main face, then Arabic, Chinese and a wide last resort.
// `read` returns a font file's bytes by file name (empty when missing; that family is skipped).
FontSet LoadGameFontSet(const std::function<std::vector<unsigned char>(std::string_view file)>& read);

}  // namespace engine
