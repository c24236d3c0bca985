#pragma once
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// The logged form of a caught exception: the catcher's prefix, a blank, the caught exception's
// type name without its namespace, " - " and its message.
class CatchedException : public std::runtime_error {
 public:
  CatchedException(std::string_view prefix, const std::exception& e);
  // For what was thrown without being a std::exception: its type name is "unknown".
  explicit CatchedException(std::string_view prefix);

  // The type's name as written in the code, namespaces dropped ("EmptyRefError").
  static std::string TypeName(const std::exception& e);
};

namespace Utils {

// Writes the caught exception to the error log as a CatchedException with this prefix, which
// names the place that caught it.
void LogException(const std::exception& e, std::string_view prefix = "");
// The same for any caught exception; use inside a catch (...).
void LogException(const std::exception_ptr& e, std::string_view prefix = "");

}  // namespace Utils
}  // namespace engine
