/*
 * Checks Ogg data page by page without decoding it. Each page's length comes from its own segment
 * table; once whole, the page is checksummed and its serial and sequence numbers are compared with
 * the previous page's. The first problem ends the walk and its text is returned, an empty view
 * standing for none.
 */
#include "engine/sound/ogg_page_check.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

constexpr size_t kHeaderBytes = 27;  // up to and with the segment count
constexpr size_t kFlagsOffset = 5;
constexpr size_t kSerialOffset = 14;
constexpr size_t kSequenceOffset = 18;
constexpr size_t kCrcOffset = 22;
constexpr uint8_t kEndOfStream = 0x04;

// Ogg's checksum: CRC-32 with polynomial 0x04c11db7, not reflected, starting from zero.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    // Each entry is the remainder of one byte value, so PageCrc can take eight bits at a time;
    // entry 1 is 0x04c11db7.
    uint32_t r = i << 24;
    for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
    table[i] = r;
  }
  return table;
}
constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

// Through uint8_t, as char may be signed and a byte above 127 would then widen to a huge number.
uint8_t Byte(std::string_view bytes, size_t at) { return static_cast<uint8_t>(bytes[at]); }

uint32_t Le32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value |= uint32_t{Byte(bytes, at + i)} << (8 * i);
  return value;
}

// The checksum is computed with its own field taken as zero.
uint32_t PageCrc(std::string_view page) {
  uint32_t crc = 0;
  for (size_t i = 0; i < page.size(); ++i) {
    const uint8_t b = (i >= kCrcOffset && i < kCrcOffset + 4) ? 0 : Byte(page, i);
    crc = (crc << 8) ^ kCrcTable[((crc >> 24) ^ b) & 0xff];
  }
  return crc;
}

}  // namespace

std::string_view OggStreamDamage(std::string_view bytes) {
  size_t at = 0;
  bool closed = true;  // the previous stream ended, so a new one may begin
  uint32_t serial = 0;
  uint32_t sequence = 0;
  while (at < bytes.size()) {
    const std::string_view rest = bytes.substr(at);
    if (rest.size() < kHeaderBytes || rest.substr(0, 4) != "OggS") return "not a sequence of Ogg pages";
    const size_t segments = Byte(rest, kHeaderBytes - 1);
    if (rest.size() < kHeaderBytes + segments) return "cut short";
    size_t size = kHeaderBytes + segments;
    // Segment lengths 255 and 10 give 27 + 2 + 265 = 294 bytes.
    for (size_t i = 0; i < segments; ++i) size += Byte(rest, kHeaderBytes + i);
    if (rest.size() < size) return "cut short";
    const std::string_view page = rest.substr(0, size);
    if (PageCrc(page) != Le32(page, kCrcOffset)) return "damaged page";

    const uint32_t page_serial = Le32(page, kSerialOffset);
    const uint32_t page_sequence = Le32(page, kSequenceOffset);
    // Streams must follow one another whole: pages of two interleaved streams also count as
    // missing. A new stream may have any serial but starts at 0.
    if (closed ? page_sequence != 0 : (page_serial != serial || page_sequence != sequence + 1)) {
      return "missing page";
    }
    serial = page_serial;
    sequence = page_sequence;
    closed = (Byte(page, kFlagsOffset) & kEndOfStream) != 0;
    at += size;
  }
  // Empty input never enters the loop and would otherwise pass as closed.
  if (at == 0) return "empty file";
  return closed ? std::string_view{} : "cut short";
}

}  // namespace engine
