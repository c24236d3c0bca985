/*
 * Decodes UTF-8 by reading a lead byte, gathering its continuation bytes and checking the result.
 * Each pass consumes at least one byte and appends exactly one code point, so the output never has
 * more elements than the input has bytes.
 */
#include "engine/ui/text/utf8.h"

#include <cstdint>

namespace engine {
namespace {

bool IsContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u32string DecodeUtf8(std::string_view bytes) {
  std::u32string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<std::uint8_t>(bytes[i]);
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    int length = 0;
    char32_t value = 0;
    // The lowest value that needs this length, used to reject overlong forms: C0 80 decodes to 0,
    // which is below 0x80.
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
      length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
      out.push_back(kReplacementCharacter);
      ++i;
      continue;
    }
    // A truncated sequence consumes only the bytes that belong to it, so the next lead byte
    // still decodes.
    int taken = 1;
    while (taken < length && i + taken < bytes.size() &&
           IsContinuation(static_cast<std::uint8_t>(bytes[i + taken]))) {
      // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
      value = (value << 6) | (static_cast<std::uint8_t>(bytes[i + taken]) & 0x3F);
      ++taken;
    }
    i += taken;
    const bool complete = taken == length;
    const bool valid =
        complete && value >= smallest && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
    out.push_back(valid ? value : kReplacementCharacter);
  }
  return out;
}

}  // namespace engine
