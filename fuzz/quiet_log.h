#pragma once
#include <string_view>

#include "engine/core/log.h"
#include "platform/log_sink.h"

namespace fuzz {

// A log that keeps nothing: the readers log every rejected input, and a fuzzer feeds them
// millions.
class QuietLog : public platform::LogSink {
 public:
  void Write(platform::LogLevel, std::string_view) override {}

  // Sends the program's one log here for as long as the fuzzer runs.
  static QuietLog& Install() {
    static QuietLog log;
    engine::Log::SetSink(&log);
    return log;
  }
};

}  // namespace fuzz
