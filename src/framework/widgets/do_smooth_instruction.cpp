/*
 * Moves a float or a vector to its target at constant speed and reports each value through a
 * change callback. The constructors derive the speed, the chained setters adjust the run, and Play
 * calls Step once per frame until it returns false. A float travels in the x component, so both
 * kinds share the arrival and loop logic.
 */
#include "framework/widgets/do_smooth_instruction.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/time.h"

namespace engine::widgets {
namespace {

constexpr float kArrived = 0.00001f;  // world units between the value and its target

glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float max_distance) {
  const glm::vec3 gap = to - from;
  const float distance = glm::length(gap);
  // The zero test keeps the division below from dividing by a zero distance, even for a negative
  // max_distance.
  if (distance <= max_distance || distance == 0) return to;
  return from + gap / distance * max_distance;
}

float MoveTowards(float from, float to, float max_distance) {
  if (std::abs(to - from) <= max_distance) return to;
  return from + std::copysign(max_distance, to - from);
}

}  // namespace

// Without a positive duration, current starts at the target and the multiplier stays 0, which Step
// treats as a jump.
DoSmoothInstruction::DoSmoothInstruction(glm::vec3 from, glm::vec3 to, float duration, VectorChange onChange)
    : startValue(from), current(to), target(to), changeVector(std::move(onChange)) {
  if (duration > 0) {
    current = from;
    multiplier = glm::length(to - from) / duration;
    likeVector = true;
  }
}

DoSmoothInstruction::DoSmoothInstruction(float from, float to, float duration, FloatChange onChange)
    : startValue(from, 0, 0), current(to, 0, 0), target(to, 0, 0), changeFloat(std::move(onChange)) {
  if (duration > 0) {
    current = startValue;
    multiplier = std::abs(to - from) / duration;
  }
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscale) {
  unscaledTime = unscale;
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int loops, bool yoyo) {
  likeYoyo = yoyo;
  // Counts the runs left after the first: 3 becomes 2, and 0 means a single run. A negative count
  // is never decremented, so it repeats without end.
  loopCount = loops > 0 ? loops - 1 : loops;
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From() {
  std::swap(current, target);
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(Action action) {
  if (!complete) {
    complete = std::move(action);
  } else if (action) {
    // Actions run in the order they were added; if the first throws, the next is not reached.
    complete = Action([first = complete, then = std::move(action)] {
      first();
      then();
    });
  }
  return *this;
}

bool DoSmoothInstruction::Step(float delta) {
  if (multiplier != 0) {
    const float allowed = delta * multiplier;
    if (likeVector)
      current = MoveTowards(current, target, allowed);
    else
      current.x = MoveTowards(current.x, target.x, allowed);
  } else {
    // Without a speed every run is a jump; otherwise a repetition would wait for ever.
    current = target;
  }
  // Reported before the arrival test, so the final value reaches the callback before the complete
  // action runs.
  if (changeFloat) changeFloat(current.x);
  if (changeVector) changeVector(current);
  if (glm::length(current - target) > kArrived) return true;
  if (loopCount == 0) {
    if (complete) complete();
    return false;
  }
  if (likeYoyo) {
    // Swaps the ends: after a run from 0 to 1 the next goes from 1 to 0, and each direction uses
    // up one loop.
    target = startValue;
    startValue = current;
  } else {
    current = startValue;
  }
  if (loopCount > 0) --loopCount;
  return true;
}

Task DoSmoothInstruction::Run() const { return Play(*this); }

// Taken by value so that the coroutine owns its copy; the instruction that Run was called on may
// be gone by the next frame.
Task DoSmoothInstruction::Play(DoSmoothInstruction instruction) {
  while (instruction.Step(instruction.unscaledTime ? Time::UnscaledDelta() : Time::Delta()))
    co_await NextFrame();
}

}  // namespace engine::widgets
