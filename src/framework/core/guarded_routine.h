#pragma once
#include <exception>
#include <functional>

#include "engine/tasks/task.h"

namespace engine {

// Runs a routine nested routines and all, so that a failure anywhere inside ends only this
// routine: it is handed to on_failure and the caller goes on. after_step runs after each step
// that waits, before its wait, and after_wait once that wait is over; only the waits take time.
Task GuardedRoutine(Task routine, std::function<void(std::exception_ptr)> on_failure,
                    std::function<void()> after_step = {}, std::function<void()> after_wait = {});

}  // namespace engine
