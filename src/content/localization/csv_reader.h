#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A table of comma-separated rows under a header line. Lines end with CR LF, LF CR, LF or CR;
// commas inside double quotes separate nothing. A cell loses its surrounding quotes and every
// backslash, and is kept as the 32-bit integer or float it reads as (with "." for decimals,
// whatever the locale), else as text.
class CSVReader {
 public:
  using Value = std::variant<int32_t, float, std::string>;
  using Row = std::map<std::string, Value, std::less<>>;

  // Fewer than two lines give no rows; a line whose first cell is empty is skipped; cells
  // beyond the header are dropped.
  static std::vector<Row> Read(std::string_view data);
  // A value in its plain text form: 007 reads back as 7, 1.50 as 1.5.
  static std::string ToText(const Value& value);
};

}  // namespace engine
