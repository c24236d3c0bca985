#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// A straight-alpha colour of text, 8 bits a channel, as the renderer receives it per quad.
struct TextColor {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(const TextColor&, const TextColor&) = default;
};

// Reads "#RRGGBB", "#RRGGBBAA" or one of a few names ("red", "white", ...); nullopt otherwise.
std::optional<TextColor> ParseTextColor(std::string_view text);

}  // namespace engine
