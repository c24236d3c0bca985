/*
 * Finds app ids and app records in store pages by searching for fixed pieces of markup. Each
 * parser first gets its text from `Window`, which refuses unusable pages and can skip the bulk of
 * a large one. `AndroidAccountApp` and `IosAccountApp` give the id with which the app's own page
 * or lookup answer is requested; `ParseAndroidPage` and `ParseIosLookup` turn that answer into an
 * `ApplicationInfo`. The windows are views into the caller's page, which must outlive them. The
 * byte offsets and markers depend on the stores' layout and have to change with it.
 */
#include "services/store/store_pages.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/files.h"
#include "services/core/character_cut.h"

namespace engine::store::StorePages {
namespace {

constexpr size_t kAndroidAccountStart = 190000;
constexpr size_t kAndroidAccountTrim = 210000;
constexpr size_t kIosAccountStart = 15000;
constexpr size_t kIosAccountTrim = 100000;
constexpr size_t kAndroidPageWhole = 350000;
constexpr size_t kAndroidPageStart = 220000;
constexpr size_t kAndroidPageTrim = 250000;

// The lead byte gives the length and the rest must be continuation bytes (10xxxxxx): C3 A9 passes
// as one character of two bytes, while a lone A9 gets length 0 and fails. The length test comes
// first so that the inner loop stays within the text.
bool IsValidUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > s.size()) return false;
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

// The page's bytes from `start`, `length` long, with characters split at either edge dropped;
// none when the page is too short for it, too large, or not UTF-8.
std::optional<std::string_view> Window(std::string_view page, size_t start, size_t trim) {
  if (page.size() > kMaxPageBytes) {
    Log::Warning(fmt::format("Store page of {} bytes refused", page.size()));
    return std::nullopt;
  }
  if (page.size() < start + trim) {
    Log::Warning("Store page cut off");
    return std::nullopt;
  }
  // `trim` shortens the length, not the end, so the window stops `trim - start` bytes before the
  // page does: with 190000 and 210000, a page of 500000 bytes gives bytes 190000 to 479999.
  std::string_view window = page.substr(start, page.size() - trim);
  // Continuation bytes at the front belong to a character that began before the window.
  while (!window.empty() && (static_cast<unsigned char>(window.front()) & 0xC0) == 0x80)
    window.remove_prefix(1);
  size_t end = window.size();
  // Steps back from the end to the last lead byte and drops that character if it is incomplete. A
  // window ending in E2 82 finds E2 at `back` 1, needs 3 bytes but has 2, and loses both. Without
  // this the UTF-8 check would refuse pages merely cut in mid-character.
  for (size_t back = 0; back < 4 && back < window.size(); ++back) {
    const auto c = static_cast<unsigned char>(window[window.size() - 1 - back]);
    if ((c & 0xC0) == 0x80) continue;
    const size_t need = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
    if (need > back + 1) end = window.size() - 1 - back;
    break;
  }
  window = window.substr(0, end);
  if (!IsValidUtf8(window)) {
    Log::Warning("Store page is not UTF-8");
    return std::nullopt;
  }
  return window;
}

std::optional<std::string_view> Whole(std::string_view page) { return Window(page, 0, 0); }

// The text after `marker` (searched from `from`) up to `end`; `at` is where the text begins.
std::optional<std::string> Between(std::string_view text, std::string_view marker, std::string_view end,
                                   size_t from, size_t* at = nullptr) {
  const size_t found = text.find(marker, from);
  if (found == std::string_view::npos) return std::nullopt;
  const size_t begin = found + marker.size();
  const size_t stop = text.find(end, begin);
  if (stop == std::string_view::npos) return std::nullopt;
  // Written only on success, so a failed search leaves the caller's position as it was. In
  // `href="abc"` with the marker `href="`, the result is "abc" and the position 6.
  if (at) *at = begin;
  return std::string(text.substr(begin, stop - begin));
}

}  // namespace

std::string SafeId(std::string_view id) {
  const bool safe = !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
  });
  return safe ? std::string(id) : std::string();
}

std::string HttpsOnly(std::string_view link) {
  return link.starts_with("https://") ? std::string(link) : std::string();
}

std::string UnencodeHtml(std::string text) {
  // References are removed, not decoded: "It&#39;s" becomes "Its". Each pass shortens the text, so
  // the search can restart from the front; one without a ";" ends the loop.
  for (size_t at = text.find("&#"); at != std::string::npos; at = text.find("&#")) {
    const size_t end = text.find(';', at);
    if (end == std::string::npos) break;
    text.erase(at, end - at + 1);
  }
  return text;
}

std::string ShortDescription(const std::string& text) {
  // The two cuts are equal only when the text has no 101st character, so 100 characters stay whole
  // and 101 become 95 plus "...". The result has 98, so shortening it again, as happens to Android
  // descriptions when the card is built, changes nothing.
  if (CutToCharacters(text, kMaxDescriptionCharacters + 1) ==
      CutToCharacters(text, kMaxDescriptionCharacters))
    return text;
  return CutToCharacters(text, kCutDescriptionCharacters) + "...";
}

std::optional<std::string> AndroidAccountApp(std::string_view page) {
  const auto window = Window(page, kAndroidAccountStart, kAndroidAccountTrim);
  if (!window) return std::nullopt;
  constexpr std::string_view kMarker = "<a href=\"/store/apps/details?id=";
  // A marker at the window's very first byte counts as not found.
  if (window->find(kMarker) == 0) return std::nullopt;
  const auto id = Between(*window, kMarker, "\"", 0);
  if (!id || SafeId(*id).empty()) return std::nullopt;
  return id;
}

std::optional<std::string> IosAccountApp(std::string_view page, std::string_view store_host) {
  const auto window = Window(page, kIosAccountStart, kIosAccountTrim);
  if (!window) return std::nullopt;
  const std::string link = fmt::format("{}/us/app/", store_host);
  const size_t found = window->find(link);
  if (found == std::string_view::npos || found == 0) return std::nullopt;
  // The page carries this data as JSON with escaped quotes, hence `&quot;` in the markers. The
  // search starts at the first app link, so a `targetId` before it is passed over.
  const auto id = Between(*window, "&quot;targetId&quot;:&quot;", "&quot;", found);
  if (!id || SafeId(*id).empty()) return std::nullopt;
  return id;
}

std::optional<ApplicationInfo> ParseAndroidPage(std::string_view page, ApplicationInfo info,
                                                const std::string& rejected_path) {
  const auto text =
      page.size() > kAndroidPageWhole ? Window(page, kAndroidPageStart, kAndroidPageTrim) : Whole(page);
  if (!text) return std::nullopt;
  // The position moves forward with each field found, and later searches start there, so the
  // blocks below must keep the page's order. A field that is missing leaves it unchanged.
  size_t at = 0;
  const auto icon = Between(*text, "<img src=\"", "\"", 0, &at);
  if (!icon || text->find("<img src=\"") == 0) {
    Log::Warning("Parse wrong Applciation page");
    platform::WriteFileAtomically(rejected_path, *text);
    return std::nullopt;
  }
  info.artworkUrl100 = HttpsOnly(*icon);
  constexpr std::string_view kName = "itemprop=\"name\">";
  if (const size_t name = text->find(kName, at); name != std::string_view::npos) {
    // The name sits in an element nested in the marked one, so the text starts after the next ">":
    // `itemprop="name"><span>Foo</span>` gives "Foo".
    const size_t open = text->find('>', name + kName.size());
    const size_t close = text->find('<', open + 1);
    if (open != std::string_view::npos && close != std::string_view::npos) {
      at = open + 1;
      info.trackName = UnencodeHtml(std::string(text->substr(at, close - at)));
    }
  }
  size_t dev_at = 0;
  if (const auto dev = Between(*text, "href=\"/store/apps/dev", "\"", at, &dev_at)) {
    at = dev_at;
    info.artistId = "store/apps/dev" + *dev;
  }
  if (const size_t shot = text->find("data-screenshot-item-index=", at); shot != std::string_view::npos) {
    constexpr std::string_view kSrcset = "srcset=\"";
    if (const size_t set = text->find(kSrcset, shot); set != std::string_view::npos) {
      const size_t begin = set + kSrcset.size();
      // A srcset lists several addresses, each followed by a size; stopping at the first space or
      // quote keeps just the first address.
      const size_t end = text->find_first_of(" \"", begin);
      if (end != std::string_view::npos) {
        at = begin;
        info.SetImageUrl(HttpsOnly(text->substr(begin, end - begin)));
      }
    }
  }
  if (const size_t meta = text->find("<meta itemprop=\"description\" ", at); meta != std::string_view::npos) {
    size_t desc_at = 0;
    if (const auto description = Between(*text, "content=\"", "\">", meta, &desc_at)) {
      at = desc_at;
      info.description = ShortDescription(*description);
    }
  }
  if (const size_t marker = text->find(">Current Version<", at); marker != std::string_view::npos) {
    // The first point after the label locates the version: in `>Current Version<` followed by
    // `<span>12.3.1</span>` it is the one after 12, and the text up to "<" gives "12.3.1".
    const size_t point = text->find('.', marker);
    if (point != std::string_view::npos) {
      // The whole number before the first point, not only its last digit.
      size_t begin = point;
      while (begin > marker && std::isdigit(static_cast<unsigned char>((*text)[begin - 1]))) --begin;
      const size_t end = text->find('<', point);
      if (end != std::string_view::npos) info.version = std::string(text->substr(begin, end - begin));
    }
  }
  return info;
}

std::optional<ApplicationInfo> ParseIosLookup(std::string_view answer) {
  const auto text = Whole(answer);
  if (!text) return std::nullopt;
  try {
    const nlohmann::json j = nlohmann::json::parse(*text);
    const auto results = j.find("results");
    // `find` on JSON that is not an object gives `end()`, so an answer such as `[]` ends here too.
    if (results == j.end() || !results->is_array() || results->empty()) {
      Log::Error("AppiOSLookup is empty");
      return std::nullopt;
    }
    auto info = ApplicationInfo::FromJson(results->front().dump());
    if (!info) return std::nullopt;
    // `LastPageAd` builds the app link from this id, so anything but digits is emptied here.
    info->trackId = std::all_of(info->trackId.begin(), info->trackId.end(), ::isdigit) ? info->trackId : "";
    info->artworkUrl100 = HttpsOnly(info->artworkUrl100);
    // `SetImageUrl` replaces the whole list, so just the first screenshot is left afterwards.
    if (!info->ipadScreenshotUrls.empty()) info->SetImageUrl(HttpsOnly(info->ImageUrl()));
    return info;
  } catch (const std::exception& e) {
    Log::Warning(fmt::format("AppiOSLookup is not JSON: {}", e.what()));
    return std::nullopt;
  }
}

}  // namespace engine::store::StorePages
