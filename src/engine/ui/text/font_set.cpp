/*
 * Picks a font for each character and a weight for each requested font name. Families are kept in
 * order of preference and only ever appended, so an id built from a family's index stays good.
 * Const lookups go through Reached, which may run a pending loader and so read files in the middle
 * of a lookup. At least one family must be in the set before a font is asked for.
 */
#include "engine/ui/text/font_set.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string Lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Font names that imported scenes and older content ask for.
constexpr std::array<std::pair<std::string_view, FontWeight>, 10> kKnownNames{{
    {"arial.ttf", FontWeight::kRegular},
    {"arial", FontWeight::kRegular},
    {"arialbd.ttf", FontWeight::kBold},
    {"arial bold.ttf", FontWeight::kBold},
    {"arial-bold.ttf", FontWeight::kBold},
    {"arial bold", FontWeight::kBold},
    {"comfortaa-regular.ttf", FontWeight::kRegular},
    {"comfortaa-bold.ttf", FontWeight::kBold},
    {"default", FontWeight::kRegular},
    {"bold", FontWeight::kBold},
}};

struct FamilyFiles {
  std::string_view regular;
  std::string_view bold;  // empty: no bold face
  int face_index;
};

// Order matters: the first readable family becomes the main one, and the rest are tried for
// coverage from top to bottom.
constexpr std::array<FamilyFiles, 4> kGameFamilies{{
    {"Comfortaa-Regular.ttf", "Comfortaa-Bold.ttf", 0},
    {"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf", 0},
    {"wqy-microhei.ttc", "", 0},
    {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", 0},
}};

}  // namespace

void FontSet::AddFamily(std::unique_ptr<Font> regular, std::unique_ptr<Font> bold) {
  if (!regular) return;
  // The built-in names go in with the first family and overwrite equal names mapped earlier, so a
  // caller's own mapping for one of them must come after it.
  if (families_.empty()) {
    for (const auto& [name, weight] : kKnownNames) MapName(name, weight);
  }
  families_.push_back({std::move(regular), std::move(bold), nullptr});
}

void FontSet::AddDeferredFamily(FamilyLoader load) {
  // The main family is never deferred: every text needs it.
  if (families_.empty()) {
    auto [regular, bold] = load();
    AddFamily(std::move(regular), std::move(bold));
    return;
  }
  families_.push_back({nullptr, nullptr, std::move(load)});
}

std::size_t FontSet::LoadedFamilies() const {
  return static_cast<std::size_t>(
      std::count_if(families_.begin(), families_.end(), [](const Family& f) { return !f.load; }));
}

// The returned reference holds only until another family is added, since the vector may then move
// its elements.
const FontSet::Family& FontSet::Reached(std::size_t index) const {
  Family& family = families_[index];
  if (family.load) {
    auto [regular, bold] = family.load();
    // An empty loader marks the family as read, so a load that gave no faces is not tried again.
    family.load = nullptr;
    family.regular = std::move(regular);
    family.bold = std::move(bold);
  }
  return family;
}

// Even ids are regular and odd ids bold: family 2 gives 4 or 5. Without a bold face the even id is
// returned, so an odd id made here has a bold face behind it.
FontSet::FontId FontSet::IdFor(std::size_t family, FontWeight weight) const {
  const bool bold = weight == FontWeight::kBold && Reached(family).bold;
  return static_cast<FontId>(family * 2 + (bold ? 1 : 0));
}

FontSet::FontId FontSet::Choose(char32_t code_point, FontWeight weight, FontId keep) const {
  if (keep != kNoFont && Get(keep).Covers(code_point)) return keep;
  for (std::size_t family = 0; family < families_.size(); ++family) {
    // Stopping at the first cover leaves later families unread; a character that none covers makes
    // every pending one load.
    const Family& reached = Reached(family);
    if (reached.regular && reached.regular->Covers(code_point)) return IdFor(family, weight);
  }
  return Main(weight);
}

const Font& FontSet::Get(FontId id) const {
  const Family& family = Reached(static_cast<std::size_t>(id / 2));
  return id % 2 == 1 ? *family.bold : *family.regular;
}

FontSet::FontId FontSet::Main(FontWeight weight) const { return IdFor(0, weight); }

void FontSet::MapName(std::string_view name, FontWeight weight) { names_[Lowered(name)] = weight; }

FontWeight FontSet::Resolve(std::string_view requested_name) const {
  std::string lowered = Lowered(requested_name);
  const auto found = names_.find(lowered);
  if (found != names_.end()) return found->second;
  // The insert fails for a name already warned about, which keeps the log to one line a name.
  if (!unmapped_warned_.insert(std::move(lowered)).second) return FontWeight::kRegular;
  Log::Warning(fmt::format("font \"{}\" is not in the font table; using the main font", requested_name));
  return FontWeight::kRegular;
}

FontSet LoadGameFontSet(const std::function<std::vector<unsigned char>(std::string_view file)>& read) {
  FontSet set;
  for (const FamilyFiles& files : kGameFamilies) {
    // Both captures are copies because a deferred loader runs after this function has returned.
    // Anything `read` itself refers to must live as long as the set may still load.
    auto load = [read, files] {
      std::pair<std::unique_ptr<Font>, std::unique_ptr<Font>> faces;
      faces.first = Font::Load(read(files.regular), files.regular, files.face_index);
      if (faces.first && !files.bold.empty())
        faces.second = Font::Load(read(files.bold), files.bold, files.face_index);
      return faces;
    };
    // AddFamily ignores a null regular face, so after an unreadable first family the set is still
    // empty and the next one is read at once to become the main.
    if (set.Empty()) {
      // The first family that can be read is the main one.
      auto [regular, bold] = load();
      set.AddFamily(std::move(regular), std::move(bold));
    } else {
      set.AddDeferredFamily(load);
    }
  }
  return set;
}

}  // namespace engine
