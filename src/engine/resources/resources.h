#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Built-in resources by relative path, through the platform's files. Unsafe paths ("..",
// absolute ones) are refused.
class Resources {
 public:
  static std::optional<std::string> ReadText(std::string_view path);
  static bool Exists(std::string_view path);
};

}  // namespace engine
