#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "services/store/application_info.h"

namespace engine::store {

// Reads what the game needs out of the stores' public pages. A page that is cut off, too large
// or not UTF-8 gives a log line and nothing; what a page lacks stays empty in the record.
namespace StorePages {

constexpr size_t kMaxPageBytes = 8 * 1024 * 1024;  // larger answers are not store pages
constexpr size_t kMaxDescriptionCharacters = 100;
constexpr size_t kCutDescriptionCharacters = 95;

// The first app listed on a developer page; none when it has none or it is not a safe id.
std::optional<std::string> AndroidAccountApp(std::string_view page);
std::optional<std::string> IosAccountApp(std::string_view page, std::string_view store_host);
// The app page's record on top of `info`; none when the page has no icon. `rejected_path`
// receives the page's text when its layout was not recognised.
std::optional<ApplicationInfo> ParseAndroidPage(std::string_view page, ApplicationInfo info,
                                                const std::string& rejected_path);
// The lookup service's first result.
std::optional<ApplicationInfo> ParseIosLookup(std::string_view answer);

// Without numeric character references ("&#39;").
std::string UnencodeHtml(std::string text);
// Longer descriptions become their first 95 characters and "...".
std::string ShortDescription(const std::string& text);
// Letters, digits, ".", "_" and "-" only, else empty: the id enters links.
std::string SafeId(std::string_view id);
// An https link, else empty.
std::string HttpsOnly(std::string_view link);

}  // namespace StorePages
}  // namespace engine::store
