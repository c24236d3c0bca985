#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Utils {

// Standard Base64 (RFC 4648, with padding).
std::string ToBase64(const std::vector<uint8_t>& bytes);
// Throws std::invalid_argument for text that is not Base64: a length that is no multiple of
// four, a letter outside the alphabet, or padding anywhere but at the end.
std::vector<uint8_t> FromBase64(std::string_view text);

}  // namespace engine::Utils
