/*
 * Resumes coroutine tasks at fixed points of a frame. Start steps a new task at once; Step runs it
 * until it waits on something, which Arm records, and later Run passes ask Ready whether that wait
 * is over and step the task again. Stopping and finishing only set flags. Sweep erases flagged
 * entries once depth_ is back to 0, so task code may start or stop tasks in the middle of a pass.
 */
#include "engine/tasks/scheduler.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tracked.h"
#include "engine/scene/component.h"

namespace engine {

struct TaskScheduler::Running {
  TaskId id = 0;
  // The index and generation tell whether the owner still exists; the raw pointer is only tested
  // for null and compared, because it may outlive the component.
  uint32_t owner_index = 0, owner_generation = 0;
  const Component* owner = nullptr;
  // Innermost awaited task at the back; only that one is resumed.
  std::vector<std::shared_ptr<Task>> stack;
  Wait wait;
  double ends_at = 0;  // Seconds and RealSeconds
  uint64_t armed_frame = 0;
  bool armed_in_end_of_frame = false;
  bool stopped = false;
  bool finished = false;
};

TaskScheduler& TaskScheduler::Get() {
  static TaskScheduler scheduler;
  return scheduler;
}

TaskScheduler::TaskId TaskScheduler::Start(Component* owner, Task task) {
  auto r = std::make_unique<Running>();
  // Ids start at 1, which leaves 0 free to mean that no task is left running.
  r->id = next_id_++;
  r->owner = owner;
  if (owner) {
    r->owner_index = owner->HandleIndex();
    r->owner_generation = owner->HandleGeneration();
  }
  r->stack.push_back(std::make_shared<Task>(std::move(task)));
  // Refers to the heap object, not to the vector's slot, so it stays valid when the step starts
  // more tasks and tasks_ grows.
  Running& ref = *r;
  tasks_.push_back(std::move(r));
  ++depth_;
  Step(ref);
  --depth_;
  // Read before Sweep, which may free the entry.
  TaskId id = ref.finished || ref.stopped ? 0 : ref.id;
  if (depth_ == 0) Sweep();
  return id;
}

void TaskScheduler::Stop(TaskId id) {
  for (auto& r : tasks_)
    if (r->id == id) r->stopped = true;
}

void TaskScheduler::StopAll(const Component* owner) {
  for (auto& r : tasks_)
    if (r->owner == owner) r->stopped = true;
}

bool TaskScheduler::IsRunning(TaskId id) const {
  for (auto& r : tasks_)
    if (r->id == id) return !r->stopped && !r->finished;
  return false;
}

size_t TaskScheduler::Count() const {
  return std::count_if(tasks_.begin(), tasks_.end(), [](auto& r) { return !r->stopped && !r->finished; });
}

// Resumes the top of the stack until something waits; a nested task starts at once and its
// parent resumes as soon as it ends.
void TaskScheduler::Step(Running& r) {
  while (!r.stack.empty()) {
    std::shared_ptr<Task> top = r.stack.back();
    bool alive = false;
    try {
      alive = top->MoveNext();
    } catch (const std::exception& e) {
      // A throw in a nested task ends the whole stack; the parent awaiting it is not resumed and
      // cannot catch it.
      Log::Error(fmt::format("A task failed: {}", e.what()));
      r.finished = true;
      return;
    } catch (...) {
      Log::Error("A task failed with an unknown exception");
      r.finished = true;
      return;
    }
    // The step itself may have stopped this task, so its new wait is not armed.
    if (r.stopped) return;
    if (!alive) {
      r.stack.pop_back();
      continue;
    }
    Wait& w = top->Current();
    if (w.kind == Wait::Kind::Nested) {
      std::shared_ptr<Task> nested = std::move(w.nested);
      w = NextFrame();
      // An empty nested task is not pushed, so the parent resumes at once.
      if (nested && nested->Valid()) r.stack.push_back(std::move(nested));
      continue;
    }
    r.wait = w;
    Arm(r);
    return;
  }
  r.finished = true;
}

void TaskScheduler::Arm(Running& r) {
  r.armed_frame = Time::FrameCount();
  r.armed_in_end_of_frame = false;
  switch (r.wait.kind) {
    case Wait::Kind::Seconds:
      r.ends_at = Time::Now() + r.wait.seconds;
      break;
    case Wait::Kind::RealSeconds:
      r.ends_at = Time::RealNow() + r.wait.seconds;
      break;
    default:
      break;
  }
}

bool TaskScheduler::Ready(Running& r, Stage stage) const {
  // A wait armed in frame 7 is ready in frame 8 at the earliest, even for zero seconds or a
  // condition that already holds.
  bool later_frame = Time::FrameCount() > r.armed_frame;
  switch (r.wait.kind) {
    case Wait::Kind::Frame:
      return stage == Stage::Update && later_frame;
    case Wait::Kind::Seconds:
      return stage == Stage::Update && later_frame && Time::Now() >= r.ends_at;
    case Wait::Kind::RealSeconds:
      return stage == Stage::Update && later_frame && Time::RealNow() >= r.ends_at;
    case Wait::Kind::EndOfFrame:
      return stage == Stage::EndOfFrame;
    case Wait::Kind::FixedStep:
      // No frame check here: if this stage runs several times in a frame, the task can resume each
      // time.
      return stage == Stage::FixedStep;
    case Wait::Kind::Until:
      return stage == Stage::Update && later_frame && (!r.wait.done || r.wait.done());
    case Wait::Kind::Custom:
      return stage == Stage::Update && later_frame && (!r.wait.custom || !r.wait.custom->KeepWaiting());
    case Wait::Kind::Nested:
      return true;
  }
  return false;
}

void TaskScheduler::Run(Stage stage) {
  ++depth_;
  // Tasks started during this pass already ran their first step; they wait for the next pass.
  size_t count = tasks_.size();
  // Goes by index because a step may append to tasks_ and move its storage.
  for (size_t i = 0; i < count; ++i) {
    Running& r = *tasks_[i];
    if (r.stopped || r.finished) continue;
    if (r.owner && !Tracked::Resolve(r.owner_index, r.owner_generation)) {
      r.stopped = true;
      continue;
    }
    // A wait armed at the end of this frame belongs to the next one.
    if (stage == Stage::EndOfFrame && r.wait.kind == Wait::Kind::EndOfFrame && r.armed_in_end_of_frame &&
        r.armed_frame == Time::FrameCount())
      continue;
    if (!Ready(r, stage)) continue;
    Step(r);
    // Set after Step because Arm clears it. A task resumed here in frame 7 that waits for the end
    // of the frame again is held until frame 8, while one armed during the Update of frame 7 still
    // resumes at the end of frame 7.
    if (stage == Stage::EndOfFrame) r.armed_in_end_of_frame = true;
  }
  --depth_;
  if (depth_ == 0) Sweep();
}

void TaskScheduler::Sweep() {
  std::erase_if(tasks_, [](const std::unique_ptr<Running>& r) { return r->stopped || r->finished; });
}

void TaskScheduler::Reset() {
  tasks_.clear();
  next_id_ = 1;
  depth_ = 0;
}

}  // namespace engine
