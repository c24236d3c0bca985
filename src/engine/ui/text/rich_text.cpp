/*
 * Removes bold and colour tags from a text and gives each code point left its own style.
 * ParseRichText makes one pass, asking ReadTag at each opening bracket whether a tag starts there.
 * Bold is a depth and colour a stack, kept apart, so the two kinds may overlap without nesting
 * properly. The output text and styles stay equal in length and share indices.
 */
#include "engine/ui/text/rich_text.h"

#include <array>
#include <optional>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, Color>, 12> kNamedColors{{
    {"black", {0, 0, 0}},
    {"white", {1, 1, 1}},
    {"red", {1, 0, 0}},
    {"green", {0, 128 / 255.0f, 0}},
    {"blue", {0, 0, 1}},
    {"yellow", {1, 1, 0}},
    {"orange", {1, 165 / 255.0f, 0}},
    {"purple", {128 / 255.0f, 0, 128 / 255.0f}},
    {"cyan", {0, 1, 1}},
    {"magenta", {1, 0, 1}},
    {"grey", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f}},
    {"gray", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f}},
}};

std::optional<Color> ParseColor(std::string_view value) {
  if (value.starts_with('#')) return Color::FromHex(value);
  for (const auto& [name, color] : kNamedColors) {
    // The match is exact and case counts: "Red" is not found, and its tag then stays in the text.
    if (name == value) return color;
  }
  return std::nullopt;
}

enum class TagKind { kBoldOpen, kBoldClose, kColorOpen, kColorClose };

struct Tag {
  TagKind kind;
  // Carries a value only for kColorOpen.
  Color color;
  std::size_t length;  // in code points, brackets included
};

// Tags are ASCII, so their code points narrow to chars without loss.
std::optional<std::string> AsciiBetween(std::u32string_view text, std::size_t begin, std::size_t end) {
  std::string out;
  for (std::size_t i = begin; i < end; ++i) {
    if (text[i] >= 0x80) return std::nullopt;
    out.push_back(static_cast<char>(text[i]));
  }
  return out;
}

// Expects `at` on the opening bracket. For "<b>" at 0, close is 2, the body is "b" and the length
// 3.
std::optional<Tag> ReadTag(std::u32string_view text, std::size_t at) {
  constexpr std::size_t kLongestTag = 32;
  const std::size_t close = text.find(U'>', at);
  if (close == std::u32string_view::npos || close - at > kLongestTag) return std::nullopt;
  const auto body = AsciiBetween(text, at + 1, close);
  if (!body) return std::nullopt;
  const std::size_t length = close - at + 1;
  if (*body == "b") return Tag{TagKind::kBoldOpen, {}, length};
  if (*body == "/b") return Tag{TagKind::kBoldClose, {}, length};
  if (*body == "/color") return Tag{TagKind::kColorClose, {}, length};
  constexpr std::string_view kColorPrefix = "color=";
  if (body->starts_with(kColorPrefix)) {
    std::string_view value = std::string_view(*body).substr(kColorPrefix.size());
    // The size test keeps a lone quote from counting as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    if (const auto color = ParseColor(value)) return Tag{TagKind::kColorOpen, *color, length};
  }
  return std::nullopt;
}

}  // namespace

StyledText ParseRichText(std::u32string_view text, Color base_color) {
  StyledText out;
  out.text.reserve(text.size());
  out.styles.reserve(text.size());
  int bold_depth = 0;
  // The base colour is never popped, so back() always has a value.
  std::vector<Color> colors{base_color};
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == U'<') {
      if (const auto tag = ReadTag(text, i)) {
        bool consumed = true;
        switch (tag->kind) {
          case TagKind::kBoldOpen:
            ++bold_depth;
            break;
          case TagKind::kBoldClose:
            // A close without an open is left as text, and the depth cannot go negative.
            // "a<b>b</b></b>" gives "ab</b>" with only the second character bold.
            consumed = bold_depth > 0, bold_depth -= consumed ? 1 : 0;
            break;
          case TagKind::kColorOpen:
            colors.push_back(tag->color);
            break;
          case TagKind::kColorClose:
            consumed = colors.size() > 1;
            if (consumed) colors.pop_back();
            break;
        }
        if (consumed) {
          i += tag->length;
          continue;
        }
      }
    }
    // Only the bracket of a rejected tag is copied, and scanning resumes right after it, so "<<b>"
    // gives a plain "<" and then turns bold on.
    out.text.push_back(text[i]);
    out.styles.push_back({bold_depth > 0, colors.back()});
    ++i;
  }
  return out;
}

}  // namespace engine
