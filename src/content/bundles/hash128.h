#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A bundle's version: four 32-bit words, all zero when not set. Together with the bundle's name
// it keys the versioned bundle cache, where it is always written as 32 lower-case hex digits.
struct Hash128 {
  std::array<uint32_t, 4> words{};

  static Hash128 FromNumber(uint32_t version) { return {{0, 0, 0, version}}; }
  // Exactly 32 hex digits, either case; none otherwise.
  static std::optional<Hash128> FromHex(std::string_view hex);
  std::string ToHex() const;
  bool IsZero() const { return words == std::array<uint32_t, 4>{}; }
  bool operator==(const Hash128&) const = default;
};

}  // namespace engine
