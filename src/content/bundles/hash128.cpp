/*
 * Converts a bundle version between its four words and 32 hex digits, the first eight digits
 * belonging to the first word.
 */
#include "content/bundles/hash128.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr size_t kHexDigits = 32;
constexpr size_t kDigitsPerWord = 8;

std::optional<uint32_t> HexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<uint32_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<uint32_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<uint32_t>(c - 'A' + 10);
  return std::nullopt;
}

}  // namespace

std::optional<Hash128> Hash128::FromHex(std::string_view hex) {
  if (hex.size() != kHexDigits) return std::nullopt;
  Hash128 hash;
  for (size_t i = 0; i < kHexDigits; ++i) {
    const std::optional<uint32_t> digit = HexDigit(hex[i]);
    if (!digit) return std::nullopt;
    uint32_t& word = hash.words[i / kDigitsPerWord];
    // Each digit enters from the right: "0000001f" becomes 1, then 1 * 16 + 15 = 31.
    word = (word << 4) | *digit;
  }
  return hash;
}

std::string Hash128::ToHex() const {
  // Padding every word to eight digits keeps the length at 32, which FromHex demands.
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", words[0], words[1], words[2], words[3]);
}

}  // namespace engine
