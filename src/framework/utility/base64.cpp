/*
 * Translates between bytes and Base64 text by way of a 24-bit chunk, which holds three bytes or
 * four letters of six bits each. The encoder indexes the alphabet directly, while the decoder uses
 * the inverse table, built on its first call. Malformed text throws, so a caller never receives a
 * partial result.
 */
#include "framework/utility/base64.h"

#include <array>
#include <stdexcept>

namespace engine::Utils {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotInAlphabet = -1;

std::array<int, 256> DecodeTable() {
  std::array<int, 256> table{};
  table.fill(kNotInAlphabet);
  for (size_t i = 0; i < kAlphabet.size(); ++i)
    table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int>(i);
  return table;
}

}  // namespace

std::string ToBase64(const std::vector<uint8_t>& bytes) {
  std::string out;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 letters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t left = bytes.size() - i;
    // Absent bytes count as zero bits: the single byte 0x41 makes the chunk 0x410000, whose first
    // two letters are Q and Q, giving "QQ==".
    const uint32_t chunk = uint32_t(bytes[i]) << 16 | (left > 1 ? uint32_t(bytes[i + 1]) << 8 : 0) |
                           (left > 2 ? uint32_t(bytes[i + 2]) : 0);
    out += kAlphabet[chunk >> 18 & 63];
    out += kAlphabet[chunk >> 12 & 63];
    out += left > 1 ? kAlphabet[chunk >> 6 & 63] : '=';
    out += left > 2 ? kAlphabet[chunk & 63] : '=';
  }
  return out;
}

std::vector<uint8_t> FromBase64(std::string_view text) {
  static const std::array<int, 256> table = DecodeTable();
  if (text.size() % 4 != 0) throw std::invalid_argument("Base64 text must come in groups of four letters");
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // The third letter counts as padding only when the fourth does too; in "QQ=A" the sign is
    // looked up as a letter and rejected.
    const int pad = (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=');
    if (pad > 0 && !last) throw std::invalid_argument("Base64 padding inside the text");
    uint32_t chunk = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = text[i + k];
      int value = 0;
      // Padding adds six zero bits, so the shifts below fit a short group as well.
      if (k >= 4 - pad) {
        value = 0;
      } else {
        // The cast keeps a char above 127 from becoming a negative index where char is signed.
        value = table[static_cast<uint8_t>(c)];
        if (value == kNotInAlphabet) throw std::invalid_argument("not a Base64 letter");
      }
      chunk = chunk << 6 | uint32_t(value);
    }
    out.push_back(uint8_t(chunk >> 16));
    if (pad < 2) out.push_back(uint8_t(chunk >> 8));
    if (pad < 1) out.push_back(uint8_t(chunk));
  }
  return out;
}

}  // namespace engine::Utils
