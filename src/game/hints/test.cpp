/*
 * Builds one list of 22 gesture steps from the positions of two object arrays and hands it to a
 * FingerTutorial. The tutorial's update calls Check, which turns a press into a move to the next
 * step. Positions are read once, in OnCreate.
 */
#include "game/hints/test.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "game/hints/double_tap.h"
#include "game/hints/drag.h"
#include "game/hints/drag_n_drop.h"
#include "game/hints/finger.h"
#include "game/hints/finger_manager.h"
#include "game/hints/finger_tutorial.h"
#include "game/hints/point.h"
#include "game/hints/shake.h"
#include "game/hints/swipe.h"
#include "game/hints/tap.h"
#include "game/hints/twist.h"
#include "game/hints/wipe.h"

namespace engine::tutorials {
namespace {

constexpr int kPasses = 1000;
constexpr float kDragSeconds = 2;
constexpr int kCurveDragCycles = 3;
constexpr int kWipeCycles = 5;

// Keeps the order but drops empty entries, so indices can shift: an empty entry followed by A and
// B gives A at 0 and B at 1.
std::vector<glm::vec3> PositionsOf(const std::vector<Ref<Object>>& places) {
  std::vector<glm::vec3> out;
  for (const auto& place : places)
    if (place) out.push_back(place->GetTransform().Position());
  return out;
}

}  // namespace

void Test::OnCreate() {
  FingerManager::Init();
  const std::vector<glm::vec3> points = PositionsOf(array);
  const std::vector<glm::vec3> points2 = PositionsOf(array2);
  // points[1] and points2.front() below need these sizes. On this return finger_ stays null and no
  // tutorial runs.
  if (points.size() < 2 || points2.empty()) return;
  // With exactly two points, second and last are the same position.
  const glm::vec3 first = points.front(), second = points[1], last = points.back();
  std::vector<FingerTutorial::Step> steps;
  // Generic, so that shared pointers to different step types all convert to the list's one Step
  // type.
  auto add = [&](auto step) { steps.push_back(step); };
  auto drag = [&](PathType type, int loops, LoopKind kind) {
    auto step = std::make_shared<Drag>(points, kDragSeconds, type, PathMode::Full3D);
    step->SetLoops(loops, kind);
    return step;
  };
  add(drag(PathType::Linear, -1, LoopKind::Restart));
  add(drag(PathType::Linear, -1, LoopKind::Yoyo));
  add(drag(PathType::CatmullRom, kCurveDragCycles, LoopKind::Restart));
  for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
    auto step = std::make_shared<DragNDrop>(points, kDragSeconds, type, PathMode::Full3D);
    step->SetLoops(-1);
    add(step);
  }
  // Makes a new step at each call. The swipe is listed twice, and a shared object would share one
  // tween and one set of callbacks between both entries.
  auto swipe = [&] {
    auto step = std::make_shared<Swipe>(points2.front(), last);
    step->SetLoops(-1);
    return step;
  };
  add(swipe());
  for (bool scaling : {false, true}) {
    auto step = std::make_shared<Tap>(second, scaling);
    step->SetLoops(-1);
    add(step);
  }
  add(swipe());
  for (Directions d : {Directions::Left, Directions::Right, Directions::Up, Directions::Down}) {
    auto step = std::make_shared<Swipe>(points2.front(), d);
    step->SetLoops(-1);
    add(step);
  }
  auto twist = [&](Twist::RotationType r) {
    auto step = std::make_shared<Twist>(first, r);
    step->SetLoops(-1);
    return step;
  };
  add(twist(Twist::RotationType::ClockWise));
  auto shake = std::make_shared<Shake>(first);
  // array cannot be empty here, as points holds at least two of its positions. With a parent the
  // finger is moved to that object on each update instead of resting at first.
  shake->SetLoops(-1).SetParent(array.front().Get());
  add(shake);
  add(twist(Twist::RotationType::CounterClockWise));
  for (Point::Direction d :
       {Point::Direction::Right, Point::Direction::Left, Point::Direction::Up, Point::Direction::Down}) {
    auto step = std::make_shared<Point>(first, d);
    step->SetLoops(-1);
    add(step);
  }
  auto wipe = std::make_shared<Wipe>(first);
  wipe->SetLoops(kWipeCycles);
  add(wipe);
  auto double_tap = std::make_shared<DoubleTap>(first, false);
  double_tap->SetLoops(-1);
  add(double_tap);

  finger_ = std::make_unique<FingerTutorial>(std::move(steps));
  // The callback captures this; the tutorial it is given to is owned by this component through
  // finger_.
  finger_->SetLoops(kPasses).OnUpdate([this] { Check(); });
  finger_->Play();
}

// Runs only from the tutorial's own update, so finger_ is set.
void Test::Check() {
  for (const auto& pointer : Input::Get().Pointers())
    if (pointer.pressed) {
      finger_->NextStep();
      // Two fingers landing in the same frame advance one step, not two.
      return;
    }
}

}  // namespace engine::tutorials
