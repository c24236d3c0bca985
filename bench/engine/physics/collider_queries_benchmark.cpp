#include <benchmark/benchmark.h>

#include <string>

#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/trigger_contacts.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A room of props in rows, every tenth one a trigger, none of them touching.
void FillRoom(int props) {
  ResetProcessState();
  World::Get().SetActiveScene(World::Get().CreateScene("Room"));
  for (int i = 0; i < props; ++i) {
    Object* prop = Object::Create("Prop" + std::to_string(i));
    prop->GetTransform().SetPosition({float(i % 20) * 2, float(i / 20) * 2, 5});
    prop->AddComponent<BoxCollider>()->IsTrigger = i % 10 == 0;
  }
}

// The pointer's ray through a room: one cast each frame.
void RaycastThroughRoom(benchmark::State& state) {
  FillRoom(int(state.range(0)));
  const Ray ray({7.1f, 3.1f, 0}, {0, 0, 1});
  for (auto _ : state) benchmark::DoNotOptimize(Physics::Raycast(ray));
  state.SetItemsProcessed(state.iterations() * state.range(0));
  ResetProcessState();
}
BENCHMARK(RaycastThroughRoom)->Arg(50)->Arg(200)->Arg(1000);

// The once-a-frame trigger step over a room.
void TriggerStep(benchmark::State& state) {
  FillRoom(int(state.range(0)));
  for (auto _ : state) TriggerContacts::Get().Step();
  state.SetItemsProcessed(state.iterations() * state.range(0));
  ResetProcessState();
}
BENCHMARK(TriggerStep)->Arg(50)->Arg(200)->Arg(1000);

}  // namespace
}  // namespace engine
