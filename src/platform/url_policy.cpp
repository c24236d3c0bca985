/*
 * Checks a link in two passes, forbidden bytes first, then a scheme match that ignores letter
 * case.
 */
#include "platform/url_policy.h"

#include <array>
#include <cctype>

namespace platform {

bool IsOpenableUrl(std::string_view url) {
  constexpr std::array<std::string_view, 3> kSchemes = {"http://", "https://", "market://"};
  for (char c : url) {
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  }
  for (std::string_view scheme : kSchemes) {
    if (url.size() <= scheme.size()) continue;
    bool same = true;
    for (size_t i = 0; i < scheme.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) same = false;
    }
    if (same) return true;
  }
  return false;
}

}  // namespace platform
