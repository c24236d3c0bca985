#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/log_sink.h"

namespace engine {

using LogLevel = platform::LogLevel;

// The one log of the program. Lines go to the platform's sink and to every listener (the
// tester overlay, playtest's trace). Listeners that log from inside a listener are not re-entered.
class Log {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view line) { Write(LogLevel::Info, line); }
  static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
  static void Error(std::string_view line) { Write(LogLevel::Error, line); }
  static void Write(LogLevel level, std::string_view line);

  // Null sends lines to standard error.
  static void SetSink(platform::LogSink* sink);
  static int AddListener(Listener listener);
  static void RemoveListener(int id);
  static void Reset();
};

}  // namespace engine
