/*
 * Prints each line to stderr behind a prefix for errors and warnings.
 */
#include "platform/stderr_log_sink.h"

#include <cstdio>

namespace platform {

void StderrLogSink::Write(LogLevel level, std::string_view line) {
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  // The explicit length is needed because a string_view need not end in a zero.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

}  // namespace platform
