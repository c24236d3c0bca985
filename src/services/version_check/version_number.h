#pragma once
#include <compare>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// A version of two to four dot-separated non-negative whole numbers, compared part by part; a
// part that one of two versions lacks counts as lower than any number.
class VersionNumber {
 public:
  // None for anything else ("1", "1.x", "1.2.3.4.5", "-1.0", "1..2").
  static std::optional<VersionNumber> Parse(std::string_view text);

  std::strong_ordering operator<=>(const VersionNumber& other) const;
  bool operator==(const VersionNumber& other) const = default;

 private:
  std::vector<long> parts_;
};

}  // namespace engine
