#pragma once
#include <functional>
#include <glm/vec3.hpp>

#include "engine/tasks/task.h"
#include "framework/core/action.h"

namespace engine::widgets {

// A constant-speed move of a float or a 3-vector towards a target, run as a per-frame task in
// game or real time, with repetitions (restarting or running back) and a completion action.
// Each step tells the change action the value reached. A duration of 0 or less jumps at once.
//
//   StartTask(DoSmoothInstruction(0, 1, 0.25f, SetScale).SetUnscaleTime(true).OnComplete(Done).Run());
class DoSmoothInstruction {
 public:
  using FloatChange = std::function<void(float)>;
  using VectorChange = std::function<void(glm::vec3)>;

  DoSmoothInstruction(glm::vec3 current, glm::vec3 target, float duration, VectorChange onChange);
  DoSmoothInstruction(float current, float target, float duration, FloatChange onChange);

  DoSmoothInstruction& SetUnscaleTime(bool unscale);
  // loopCount runs in all (0 and 1 both mean one); negative repeats for ever.
  DoSmoothInstruction& SetLoop(int loopCount, bool likeYoyo);
  // Runs from the target to the start instead.
  DoSmoothInstruction& From();
  DoSmoothInstruction& OnComplete(Action complete);

  // One step over `delta` seconds; false once the last run has ended.
  bool Step(float delta);
  // A task of a copy of this instruction, stepping once a frame until it ends.
  Task Run() const;

  glm::vec3 Current() const { return current; }
  glm::vec3 Target() const { return target; }

 private:
  static Task Play(DoSmoothInstruction instruction);

  glm::vec3 startValue;
  glm::vec3 current;
  glm::vec3 target;
  float multiplier = 0;  // units a second; 0 jumps
  bool likeVector = false;
  bool unscaledTime = false;
  int loopCount = 0;  // runs still to come after this one
  bool likeYoyo = false;
  Action complete;
  FloatChange changeFloat;
  VectorChange changeVector;
};

}  // namespace engine::widgets
