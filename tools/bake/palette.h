#pragma once
#include <optional>
#include <string_view>

#include <glm/vec3.hpp>

namespace bake {

// The game's named colours (cream, teal, plum, ...), as 0..1 display values.
std::optional<glm::vec3> PaletteColour(std::string_view name);
// Six hex digits, with or without a leading '#'.
std::optional<glm::vec3> HexColour(std::string_view text);

}  // namespace bake
