#include "framework/services/next_frame_call.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/core/catched_exception.h"
#include "platform/platform.h"

namespace engine {
namespace {

constexpr size_t kInitialCapacity = 8;

struct QueueState {
  std::recursive_mutex lock;  // AddOneTimeCall asks Contains while holding it
  std::vector<Action> queue;
  std::vector<Action> buffer;  // the running pass; main thread only
  std::atomic<bool> pending{false};
  // Set by a thread that could not make the agent; the main thread logs it, as the log is its own.
  std::atomic<bool> off_thread_failure{false};
  std::thread::id main_thread = std::this_thread::get_id();
  bool attached = false;

  QueueState() {
    queue.reserve(kInitialCapacity);
    buffer.reserve(kInitialCapacity);
  }
};

void ResetQueue();

QueueState& State() {
  static QueueState state;
  static const bool registered = (AddProcessReset(&ResetQueue), true);
  (void)registered;
  return state;
}

void ResetQueue() {
  QueueState& s = State();
  std::lock_guard guard(s.lock);
  s.queue.clear();
  s.buffer.clear();
  s.pending = false;
  s.off_thread_failure = false;
  s.main_thread = std::this_thread::get_id();
  s.attached = false;
}

void SaveSettings() {
  if (Application::HasPlatform()) Application::GetPlatform().GetSettings().Save();
}

}  // namespace

void NextFrameCall::Attach(Engine& engine) {
  QueueState& s = State();
  s.main_thread = std::this_thread::get_id();
  s.attached = true;
  engine.FrameStart().Add(&NextFrameCall::FrameStartPass);
}

void NextFrameCall::EnsureAgent() {
  QueueState& s = State();
  try {
    if (std::this_thread::get_id() != s.main_thread) {
      s.off_thread_failure = true;
      return;
    }
    CheckAgent();
  } catch (...) {
    Utils::LogException(std::current_exception(), "NextFrameCall");
  }
}

void NextFrameCall::Add(Action action) {
  if (!action) {
    Log::Error("NextFrameCall Add empty Action");
    return;
  }
  QueueState& s = State();
  {
    std::lock_guard guard(s.lock);
    s.queue.push_back(std::move(action));
    s.pending = true;
  }
  EnsureAgent();
}

void NextFrameCall::AddOneTimeCall(Action action) {
  if (!action) {
    Log::Error("NextFrameCall Add empty Action");
    return;
  }
  QueueState& s = State();
  std::lock_guard guard(s.lock);
  if (Contains(action)) return;
  s.queue.push_back(std::move(action));
  s.pending = true;
  EnsureAgent();
}

bool NextFrameCall::Contains(const Action& action) {
  QueueState& s = State();
  std::lock_guard guard(s.lock);
  for (const Action& queued : s.queue)
    if (queued == action) return true;
  return false;
}

void NextFrameCall::SavePrefs() { AddOneTimeCall(Action(&SaveSettings)); }

void NextFrameCall::FrameStartPass() {
  QueueState& s = State();
  if (s.off_thread_failure.exchange(false)) {
    Utils::LogException(std::runtime_error("its agent can only be made on the main thread"), "NextFrameCall");
  }
  if (Agent()) Pass();
}

void NextFrameCall::OnUpdate() {
  if (!IsAgent() || State().attached) return;
  Pass();
}

void NextFrameCall::Pass() {
  QueueState& s = State();
  if (!s.pending) return;
  {
    std::lock_guard guard(s.lock);
    if (s.queue.empty()) return;
    s.buffer.insert(s.buffer.end(), s.queue.begin(), s.queue.end());
    s.queue.clear();
    s.pending = false;
  }
  // By index, with the count read again at every step: the buffer is the pass's alone.
  for (size_t i = 0; i < s.buffer.size(); ++i) {
    try {
      s.buffer[i]();
    } catch (...) {
      Utils::LogException(std::current_exception(), "NextFramecall");
    }
  }
  s.buffer.clear();
}

}  // namespace engine
