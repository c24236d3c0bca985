/*
 * Steps a routine and those nested in it from one explicit stack, so that an exception at any
 * depth arrives in the same catch. Only the innermost routine moves; when it ends, its parent goes
 * on in the same pass.
 */
#include "framework/core/guarded_routine.h"

#include <memory>
#include <vector>

namespace engine {

Task GuardedRoutine(Task routine, std::function<void(std::exception_ptr)> on_failure,
                    std::function<void()> after_step, std::function<void()> after_wait) {
  std::vector<std::shared_ptr<Task>> stack;
  stack.push_back(std::make_shared<Task>(std::move(routine)));
  while (!stack.empty()) {
    std::shared_ptr<Task> top = stack.back();
    bool alive = false;
    std::exception_ptr failure;
    try {
      alive = top->MoveNext();
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure) {
      // The whole routine has failed, not only its innermost step.
      stack.clear();
      if (on_failure) on_failure(failure);
      break;
    }
    if (!alive) {
      stack.pop_back();
      continue;
    }
    // Also runs when the step hands over a nested routine, for which after_wait isn't called.
    if (after_step) after_step();
    Wait wait = std::move(top->Current());
    if (wait.kind == Wait::Kind::Nested) {
      // An empty nested routine is skipped, and the same routine is stepped again at once.
      if (wait.nested) stack.push_back(std::move(wait.nested));
      continue;
    }
    co_await std::move(wait);
    if (after_wait) after_wait();
  }
}

}  // namespace engine
