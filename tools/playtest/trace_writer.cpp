#include "trace_writer.h"

#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

void TraceWriter::Write(double seconds, std::string_view kind, std::string_view name) {
  // Milliseconds are finer than any frame, and fixed digits keep runs byte-equal.
  std::string t = fmt::format("{:.3f}", seconds);
  while (t.back() == '0') t.pop_back();
  if (t.back() == '.') t.pop_back();
  std::string line = fmt::format("{{\"t\":{},\"kind\":{}", t, nlohmann::json(kind).dump());
  if (!name.empty()) {
    line +=
        ",\"name\":" + nlohmann::json(name).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  line += "}\n";
  std::fputs(line.c_str(), out_);
  std::fflush(out_);
}

}  // namespace engine
