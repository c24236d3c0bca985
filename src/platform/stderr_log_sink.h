#pragma once
#include "platform/log_sink.h"

namespace platform {

// Log lines on standard error, one a line, warnings and errors marked.
class StderrLogSink : public LogSink {
 public:
  void Write(LogLevel level, std::string_view line) override;
};

}  // namespace platform
