/*
 * Times one animation step over a crowd of 100 or 1000 small three-object hierarchies. The crowd
 * is built once, with a single parsed controller shared by all the animators, and only the clock's
 * advance and the step are inside the timed loop.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The paths must match the names of the objects made below each walker. Each curve ends on the
// value it starts with, so the loop closes without a jump.
constexpr const char* kWalk = R"(clips:
  walk:
    length: 1
    loop: true
    curves:
      - {path: Body/Leg, property: euler.x, keys: [[0, -20], [0.5, 20], [1, -20]]}
      - {path: Body, property: position.y, keys: [[0, 0], [0.25, 0.1], [0.5, 0], [0.75, 0.1], [1, 0]]}
      - {property: scale.y, keys: [[0, 1], [0.5, 1.05], [1, 1]]}
states: [{name: Walk, clip: walk}]
)";

// One animation step over a crowd of walkers, each writing three curves below itself.
void AnimatorStep(benchmark::State& state) {
  ResetProcessState();
  World::Get().CreateScene("Crowd");
  std::vector<SceneError> errors;
  auto controller = AnimatorController::Parse("walk.yaml", kWalk, errors);
  for (int i = 0; i < state.range(0); ++i) {
    Object* walker = Object::Create("Walker" + std::to_string(i));
    Object* body = Object::Create("Body");
    body->SetParent(walker);
    Object::Create("Leg")->SetParent(body);
    walker->AddComponent<Animator>()->SetController(controller);
  }
  double now = 0;
  for (auto _ : state) {
    // The clock is moved by hand, so every step covers 1/60 s however fast the machine is, and 60
    // passes walk the one-second clip through once.
    now += 1.0 / 60;
    Time::BeginFrame(now);
    AnimationSystem::Get().Step();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  ResetProcessState();
}
BENCHMARK(AnimatorStep)->Arg(100)->Arg(1000);

}  // namespace
}  // namespace engine
