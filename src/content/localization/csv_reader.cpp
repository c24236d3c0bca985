/*
 * Turns comma-separated text into rows in steps: the data is cut into lines, each line into cells,
 * and each cell becomes a typed value under its column's header. Lines and cells are views into
 * the caller's buffer, which must stay alive during the call; the finished rows own their text.
 * Lines are cut before quotes are looked at, so a quoted cell cannot hold a line break.
 */
#include "content/localization/csv_reader.h"

#include <cctype>
#include <charconv>

#include <fmt/format.h>

namespace engine {
namespace {

std::vector<std::string_view> SplitLines(std::string_view data) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < data.size(); ++i) {
    const char c = data[i];
    if (c != '\n' && c != '\r') continue;
    lines.push_back(data.substr(start, i - start));
    const char next = i + 1 < data.size() ? data[i + 1] : '\0';
    // Two different break characters in a row are one break, while "\n\n" is two with an empty
    // line between.
    if ((c == '\r' && next == '\n') || (c == '\n' && next == '\r')) ++i;
    start = i + 1;
  }
  lines.push_back(data.substr(start));
  return lines;
}

// A comma separates cells when an even number of double quotes follows it on the line: it then
// stands outside every quoted stretch.
std::vector<std::string_view> SplitCells(std::string_view line) {
  std::vector<std::string_view> cells;
  size_t quotes_after = 0;
  for (char c : line) quotes_after += c == '"' ? 1 : 0;
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    // In a,"b,c",d the commas have 2, 1 and 0 quotes after them, so only the middle one stays
    // inside its cell.
    if (line[i] == '"') --quotes_after;
    if (line[i] == ',' && quotes_after % 2 == 0) {
      cells.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  cells.push_back(line.substr(start));
  return cells;
}

CSVReader::Value ToValue(std::string_view cell) {
  while (!cell.empty() && cell.front() == '"') cell.remove_prefix(1);
  while (!cell.empty() && cell.back() == '"') cell.remove_suffix(1);
  std::string text;
  text.reserve(cell.size());
  for (char c : cell)
    if (c != '\\') text.push_back(c);
  const char* first = text.data();
  const char* last = first + text.size();
  if (int32_t i = 0; !text.empty()) {
    auto [end, ec] = std::from_chars(first, last, i);
    // The whole text must be used up: "12a" stays text, and 3000000000, too large for 32 bits,
    // goes on to the float attempt.
    if (ec == std::errc() && end == last) return i;
  }
  // Without this test from_chars would also accept words such as "nan" and "infinity" as floats.
  const bool numeric_start = !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) ||
                                               text[0] == '-' || text[0] == '.');
  if (float f = 0; numeric_start) {
    auto [end, ec] = std::from_chars(first, last, f);
    if (ec == std::errc() && end == last) return f;
  }
  return text;
}

}  // namespace

std::vector<CSVReader::Row> CSVReader::Read(std::string_view data) {
  std::vector<Row> rows;
  const auto lines = SplitLines(data);
  if (lines.size() < 2) return rows;
  const auto header = SplitCells(lines[0]);
  for (size_t l = 1; l < lines.size(); ++l) {
    const auto cells = SplitCells(lines[l]);
    if (cells.empty() || cells[0].empty()) continue;
    Row row;
    // Header names are taken raw, quotes included; of two equal names the later column wins, and a
    // short line simply lacks the remaining keys.
    for (size_t c = 0; c < header.size() && c < cells.size(); ++c)
      row.insert_or_assign(std::string(header[c]), ToValue(cells[c]));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string CSVReader::ToText(const Value& value) {
  if (const auto* i = std::get_if<int32_t>(&value)) return std::to_string(*i);
  if (const auto* f = std::get_if<float>(&value)) return fmt::format("{}", *f);
  return std::get<std::string>(value);
}

}  // namespace engine
