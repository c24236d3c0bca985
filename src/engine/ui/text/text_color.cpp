/*
 * Reads a colour from hex digits after '#' or from a table of names. A leading '#' commits to the
 * hex path, so malformed digits fail without a name lookup. Names must match exactly, in lower
 * case.
 */
#include "engine/ui/text/text_color.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, TextColor>, 12> kNamedColors{{
    {"black", {0, 0, 0, 255}},
    {"white", {255, 255, 255, 255}},
    {"red", {255, 0, 0, 255}},
    {"green", {0, 128, 0, 255}},
    {"blue", {0, 0, 255, 255}},
    {"yellow", {255, 255, 0, 255}},
    {"orange", {255, 165, 0, 255}},
    {"purple", {128, 0, 128, 255}},
    {"cyan", {0, 255, 255, 255}},
    {"magenta", {255, 0, 255, 255}},
    {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},
}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Needs two characters, which the caller's length check guarantees. "8F" gives 8 * 16 + 15 = 143.
std::optional<std::uint8_t> HexByte(std::string_view two) {
  const int high = HexDigit(two[0]);
  const int low = HexDigit(two[1]);
  if (high < 0 || low < 0) return std::nullopt;
  return static_cast<std::uint8_t>(high * 16 + low);
}

}  // namespace

std::optional<TextColor> ParseTextColor(std::string_view text) {
  if (!text.empty() && text[0] == '#') {
    const std::string_view hex = text.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha is preset to 255, so "#RRGGBB" is opaque; only eight digits make the loop run a fourth
    // time and overwrite it.
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
      const auto value = HexByte(hex.substr(i * 2, 2));
      if (!value) return std::nullopt;
      channels[i] = *value;
    }
    return TextColor{channels[0], channels[1], channels[2], channels[3]};
  }
  for (const auto& [name, color] : kNamedColors) {
    if (name == text) return color;
  }
  return std::nullopt;
}

}  // namespace engine
