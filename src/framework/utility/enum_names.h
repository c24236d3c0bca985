#pragma once
#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// The member names of an enumeration, which double as scene names, event names and stored
// keys; the same table through which scene data reads the enumeration's fields. An enumeration
// that needs them specialises it beside its declaration:
//
//   template <> struct EnumNames<AdTypeFlags> {
//     static constexpr std::pair<const char*, AdTypeFlags> kNames[] = {{"None", AdTypeFlags::None}};
//   };
template <class E>
struct EnumNames;

// The member's name; empty for a value that is no member.
template <class E>
std::string_view EnumName(E value) {
  for (const auto& [name, member] : EnumNames<E>::kNames)
    if (member == value) return name;
  return {};
}

namespace Utils {

// The member named by the text, ignoring case, or by its number in decimal; the default when
// the text is empty or names no member.
template <class E>
E ToEnum(std::string_view value, E default_value) {
  if (value.empty()) return default_value;
  long long number = 0;
  const char* end = value.data() + value.size();
  if (auto [ptr, ec] = std::from_chars(value.data(), end, number); ec == std::errc() && ptr == end) {
    for (const auto& [name, member] : EnumNames<E>::kNames)
      if (static_cast<long long>(member) == number) return member;
    return default_value;
  }
  auto same = [](std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             return std::tolower(static_cast<unsigned char>(x)) ==
                    std::tolower(static_cast<unsigned char>(y));
           });
  };
  for (const auto& [name, member] : EnumNames<E>::kNames)
    if (same(name, value)) return member;
  return default_value;
}

// Adds the member's name to a set of names (a scene offer's scene list, say).
template <class E>
void Add(std::set<std::string>& names, E value) {
  names.emplace(EnumName(value));
}

}  // namespace Utils
}  // namespace engine
