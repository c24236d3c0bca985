/*
 * Sends each line to the sink, or to standard error without one, and then to the listeners in the
 * order they were added.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <vector>

namespace engine {
namespace {

struct Entry {
  int id;
  Log::Listener listener;
};

platform::LogSink* sink = nullptr;
std::vector<Entry> listeners;
int next_id = 1;
bool writing = false;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
  }
  return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  if (sink) {
    sink->Write(level, line);
  } else {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
  }
  // A line logged by a listener still reaches the sink but stops here, which prevents endless
  // recursion.
  if (writing) return;
  writing = true;
  // The loop walks a copy because a listener may add or remove listeners.
  auto copy = listeners;
  for (auto& entry : copy) entry.listener(level, line);
  writing = false;
}

void Log::SetSink(platform::LogSink* s) { sink = s; }

int Log::AddListener(Listener listener) {
  listeners.push_back({next_id, std::move(listener)});
  return next_id++;
}

void Log::RemoveListener(int id) {
  std::erase_if(listeners, [id](const Entry& e) { return e.id == id; });
}

// next_id is not reset, so ids from before are not handed out again.
void Log::Reset() {
  sink = nullptr;
  listeners.clear();
  writing = false;
}

}  // namespace engine
