#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Task;

// A wait that a task's step can stand still on. Custom waits are polled once a frame.
class CustomWait {
 public:
  virtual ~CustomWait() = default;
  // True while the task should go on waiting.
  virtual bool KeepWaiting() = 0;
  // Called when the same wait is handed out again (a repeating call).
  virtual void Reset() {}
};

// What a task waits for. A value: it can be handed on, so a task stepped by hand can pass the
// waits of the task it steps to its own host.
struct Wait {
  enum class Kind { Frame, Seconds, RealSeconds, EndOfFrame, FixedStep, Until, Nested, Custom };
  Kind kind = Kind::Frame;
  double seconds = 0;
  std::function<bool()> done;          // Until
  std::shared_ptr<Task> nested;        // Nested
  std::shared_ptr<CustomWait> custom;  // Custom
};

// Waits, to be awaited inside a task: `co_await Seconds(2);`.
inline Wait NextFrame() { return {Wait::Kind::Frame}; }
// Scaled seconds (stand still while the game is paused); 0 costs one frame.
inline Wait Seconds(double s) { return {Wait::Kind::Seconds, s}; }
inline Wait RealSeconds(double s) { return {Wait::Kind::RealSeconds, s}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait FixedStep() { return {Wait::Kind::FixedStep}; }
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Until, 0, std::move(condition)}; }
inline Wait While(std::function<bool()> condition) {
  return Until([c = std::move(condition)] { return !c(); });
}
inline Wait Custom(std::shared_ptr<CustomWait> wait) {
  return {Wait::Kind::Custom, 0, {}, {}, std::move(wait)};
}

// A cooperative routine: a C++ coroutine that awaits Waits and other Tasks. Tasks are run by a
// component (Component::StartTask) or stepped by hand with MoveNext. Awaiting a Task runs it
// nested: its first step at once, and its waits take the time.
class Task {
 public:
  struct promise_type {
    Wait current;
    std::exception_ptr error;

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Wait wait) {
      current = std::move(wait);
      return {};
    }
    std::suspend_always await_transform(Task task) {
      current = Wait{Wait::Kind::Nested, 0, {}, std::make_shared<Task>(std::move(task))};
      return {};
    }
  };

  Task() = default;
  Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      Destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Destroy(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }

  // Runs the routine to its next wait. False when it has ended; rethrows what its body threw.
  bool MoveNext() {
    if (Done()) return false;
    handle_.resume();
    if (auto error = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(error);
    return !handle_.done();
  }
  // The wait of the last step; Nested waits hand over the nested task (take it once).
  Wait& Current() { return handle_.promise().current; }

 private:
  explicit Task(std::coroutine_handle<promise_type> h) : handle_(h) {}
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  std::coroutine_handle<promise_type> handle_;
};

}  // namespace engine
