#pragma once
#include <string>
#include <vector>

#include "platform/log_sink.h"

namespace platform {

// A log sink that keeps every line, for a test or a trace to read back.
class RecordingLogSink : public LogSink {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  void Write(LogLevel level, std::string_view line) override { lines_.push_back({level, std::string(line)}); }
  const std::vector<Line>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
};

}  // namespace platform
