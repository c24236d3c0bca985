/*
 * Holds the kinds of advertising as bits of one int, so that sets are joined with |, cut with &
 * and tested with HasFlag, while the name table ties each value to its text.
 */
#pragma once
#include <string_view>
#include <utility>

#include "framework/utility/enum_names.h"

namespace engine {

// The kinds of advertising, as a set of flags (stored as an integer).
enum class AdTypeFlags : int {
  None = 0,
  Small = 1,
  Interstitial = 2,
  Rewarded = 4,
  Native = 8,
  // The sum of the four bits above, 1 + 2 + 4 + 8; a new kind needs a free bit and a larger sum
  // here.
  Everything = 15
};

constexpr AdTypeFlags operator|(AdTypeFlags a, AdTypeFlags b) {
  return static_cast<AdTypeFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr AdTypeFlags operator&(AdTypeFlags a, AdTypeFlags b) {
  return static_cast<AdTypeFlags>(static_cast<int>(a) & static_cast<int>(b));
}
// Needs all bits of flag: 9 & 8 is 8, so Small | Native has Native. With None as the flag the
// answer is true for every set.
constexpr bool HasFlag(AdTypeFlags set, AdTypeFlags flag) { return (set & flag) == flag; }

template <>
struct EnumNames<AdTypeFlags> {
  static constexpr std::pair<const char*, AdTypeFlags> kNames[] = {
      {"None", AdTypeFlags::None},
      {"Small", AdTypeFlags::Small},
      {"Interstitial", AdTypeFlags::Interstitial},
      {"Rewarded", AdTypeFlags::Rewarded},
      {"Native", AdTypeFlags::Native},
      {"Everything", AdTypeFlags::Everything}};
};

}  // namespace engine
