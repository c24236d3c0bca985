#pragma once
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/ui/text/font_set.h"

namespace engine {

// A font file's bytes from the system's font folders; empty when it is not installed.
inline std::vector<unsigned char> ReadSystemFont(std::string_view file) {
  constexpr std::array<std::string_view, 4> kFolders{
      "/usr/share/fonts/truetype/comfortaa", "/usr/share/fonts/truetype/noto",
      "/usr/share/fonts/truetype/wqy", "/usr/share/fonts/truetype/dejavu"};
  for (const std::string_view folder : kFolders) {
    std::ifstream in(std::filesystem::path(folder) / file, std::ios::binary);
    if (in) return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
  }
  return {};
}

// The game's font set, loaded once for all tests.
inline const FontSet& GameFonts() {
  static const FontSet fonts = LoadGameFontSet(ReadSystemFont);
  return fonts;
}

}  // namespace engine
