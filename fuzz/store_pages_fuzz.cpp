// The stores' public pages and answers as the web brings them, and the app record kept from them.
// The input's first byte picks the reader; the developer pages are only read in a window far into
// the page, so the rest of the input is placed there between blank filler unless the byte asks
// for it as it stands.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/quiet_log.h"
#include "fuzz/scratch_folder.h"
#include "services/store/application_info.h"
#include "services/store/store_pages.h"

namespace {

namespace pages = engine::store::StorePages;

// Where a page of an unknown layout is set aside.
const std::string& RejectedPath() {
  static const std::string path = fuzz::ScratchFolder() + "/LastPageAdContent.data";
  return path;
}

// The developer pages' windows: this far in, and this far before the end.
constexpr size_t kAndroidAccountStart = 190000, kAndroidAccountTrim = 210000;
constexpr size_t kIosAccountStart = 15000, kIosAccountTrim = 100000;

std::string Padded(std::string_view text, size_t before, size_t after) {
  return std::string(before, ' ') + std::string(text) + std::string(after, ' ');
}

// A record read from a store's page or answer: its links are https, and it survives its own cache file.
void CheckRecord(const engine::store::ApplicationInfo& info, bool from_store) {
  if (from_store && info.artworkUrl100 != pages::HttpsOnly(info.artworkUrl100)) std::abort();
  const auto again = engine::store::ApplicationInfo::FromJson(info.ToJson());
  if (!again || again->ToJson() != info.ToJson()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog::Install();
  if (size == 0) return 0;
  const uint8_t choice = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const bool as_it_stands = choice & 0x80;
  switch (choice % 6) {
    case 0: {
      const std::string page =
          as_it_stands ? std::string(text) : Padded(text, kAndroidAccountStart, kAndroidAccountTrim);
      if (const auto id = pages::AndroidAccountApp(page); id && pages::SafeId(*id) != *id) std::abort();
      break;
    }
    case 1: {
      const std::string page =
          as_it_stands ? std::string(text) : Padded(text, kIosAccountStart, kIosAccountTrim);
      if (const auto id = pages::IosAccountApp(page, "https://apps.example.com");
          id && pages::SafeId(*id) != *id)
        std::abort();
      break;
    }
    case 2:
      if (const auto info = pages::ParseAndroidPage(text, {}, RejectedPath())) {
        CheckRecord(*info, true);
        // Cut to its characters, and "..." (a character is at most four bytes).
        if (info->description.size() > 4 * pages::kMaxDescriptionCharacters) std::abort();
      }
      break;
    case 3:
      if (const auto info = pages::ParseIosLookup(text)) {
        CheckRecord(*info, true);
        for (char c : info->trackId)
          if (c < '0' || c > '9') std::abort();
      }
      break;
    case 4:
      if (const auto info = engine::store::ApplicationInfo::FromJson(std::string(text)))
        CheckRecord(*info, false);
      break;
    case 5: {
      const std::string plain = pages::UnencodeHtml(std::string(text));
      if (plain.size() > text.size()) std::abort();
      (void)pages::ShortDescription(plain);
      break;
    }
  }
  return 0;
}
