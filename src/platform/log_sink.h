#pragma once
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

// Where log lines end up on this device (standard error on a desktop).
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view line) = 0;
};

}  // namespace platform
