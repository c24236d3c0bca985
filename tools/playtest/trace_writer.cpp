/*
 * Puts together one trace line as a string, in a fixed order, then writes and flushes it.
 */
#include "trace_writer.h"

#include <string>

#include <fmt/format.h>

namespace engine {
namespace {

std::string Json(const nlohmann::ordered_json& value) {
  // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them.
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

void TraceWriter::Write(double seconds, std::string_view kind, std::string_view name,
                        const nlohmann::ordered_json& fields) {
  // Milliseconds are finer than any frame, and fixed digits keep runs byte-equal.
  std::string t = fmt::format("{:.3f}", seconds);
  while (t.back() == '0') t.pop_back();
  // The point stops the loop above, so 10.000 becomes 10 rather than 1, and 12.350 becomes 12.35.
  if (t.back() == '.') t.pop_back();
  std::string line = fmt::format("{{\"t\":{},\"kind\":{}", t, Json(kind));
  if (!name.empty()) line += ",\"name\":" + Json(name);
  for (const auto& [key, value] : fields.items()) line += fmt::format(",{}:{}", Json(key), Json(value));
  line += "}\n";
  std::fputs(line.c_str(), out_);
  std::fflush(out_);
}

}  // namespace engine
