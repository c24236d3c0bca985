/*
 * Turns colour text into RGB vectors with channels from 0 to 1. A name is looked up in a fixed
 * table, and its hex string goes through the same parser as hex given directly.
 */
#include "bake/palette.h"

#include <array>
#include <cstdint>
#include <utility>

namespace bake {

std::optional<glm::vec3> HexColour(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  // Exactly six digits fill 24 bits, so the value below cannot overflow.
  if (text.size() != 6) return std::nullopt;
  std::uint32_t value = 0;
  for (const char c : text) {
    int digit = 0;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return std::nullopt;
    value = value * 16 + std::uint32_t(digit);
  }
  // E8666A splits into 232, 102 and 106, giving about 0.91, 0.40 and 0.42.
  return glm::vec3(float(value >> 16 & 255), float(value >> 8 & 255), float(value & 255)) / 255.0f;
}

std::optional<glm::vec3> PaletteColour(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kPalette{{
      {"cream", "FFF0D8"},
      {"teal", "2FA0A4"},
      {"plum", "86407C"},
      {"mustard", "EEB232"},
      {"coral", "E8666A"},
      {"blue", "5C86D0"},
      {"mint", "8FD8C8"},
      {"green", "6CB45C"},
      {"carrot", "F8802C"},
      {"ink", "3A2028"},
      {"logs", "C8966C"},
      {"wood", "D9A066"},
  }};
  for (const auto& [key, hex] : kPalette)
    if (key == name) return HexColour(hex);
  return std::nullopt;
}

}  // namespace bake
