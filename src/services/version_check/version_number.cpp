/*
 * Splits a text at its dots into whole numbers and orders two such lists from the first part on.
 */
#include "services/version_check/version_number.h"

#include <algorithm>
#include <charconv>

namespace engine {

std::optional<VersionNumber> VersionNumber::Parse(std::string_view text) {
  constexpr size_t kMinParts = 2, kMaxParts = 4;
  VersionNumber version;
  size_t begin = 0;
  while (true) {
    const size_t dot = text.find('.', begin);
    const std::string_view part = text.substr(begin, dot == std::string_view::npos ? dot : dot - begin);
    long value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars takes a leading minus and stops quietly at the first non-digit, so both are
    // tested here; a number too large for long comes back as an error.
    if (part.empty() || part.front() == '-' || part.front() == '+' || error != std::errc() ||
        end != part.data() + part.size())
      return std::nullopt;
    version.parts_.push_back(value);
    if (version.parts_.size() > kMaxParts) return std::nullopt;
    if (dot == std::string_view::npos) break;
    begin = dot + 1;
  }
  if (version.parts_.size() < kMinParts) return std::nullopt;
  return version;
}

std::strong_ordering VersionNumber::operator<=>(const VersionNumber& other) const {
  // Parsed parts are never negative, so -1 sorts below them all: 1.2 against 1.2.0 compares -1
  // with 0 in the third place and is lower.
  constexpr long kMissing = -1;
  for (size_t i = 0; i < std::max(parts_.size(), other.parts_.size()); ++i) {
    const long mine = i < parts_.size() ? parts_[i] : kMissing;
    const long theirs = i < other.parts_.size() ? other.parts_[i] : kMissing;
    if (mine != theirs) return mine <=> theirs;
  }
  return std::strong_ordering::equal;
}

}  // namespace engine
