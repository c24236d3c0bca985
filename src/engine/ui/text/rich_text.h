#pragma once
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace engine {

// Text with its markup taken out: one style per remaining code point.
struct StyledText {
  struct Style {
    bool bold = false;
    Color color;
    friend bool operator==(const Style&, const Style&) = default;
  };
  std::u32string text;
  std::vector<Style> styles;
};

// Reads the tags <b>...</b> and <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name> ...</color>
// (names: black, white, red, green, blue, yellow, orange, purple, cyan, magenta, grey); tags nest. Anything
// else in angle brackets, and a closing tag with nothing open, stays as text.
StyledText ParseRichText(std::u32string_view text, Color base_color);

}  // namespace engine
