#pragma once
#include <cstdio>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The playtest trace: one JSON object a line, {"t":12.35,"kind":"scene","name":"InitScene"},
// where t is in simulated seconds and an empty name is left out; further fields follow in their
// given order. The same happenings give the same bytes.
class TraceWriter {
 public:
  explicit TraceWriter(std::FILE* out) : out_(out) {}
  void Write(double seconds, std::string_view kind, std::string_view name,
             const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());

 private:
  std::FILE* out_;
};

}  // namespace engine
