#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/simple_animation.h"
#include "engine/engine.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "framework/framework_driver.h"
#include "game/hints/finger.h"
#include "game/hints/finger_manager.h"
#include "game/hints/tap.h"

namespace engine::tutorials {

// The finger's real clips on a plain template, stepped on the real frame loop.
struct FingerFixture : ::testing::Test {
  testing::FrameworkDriver driver;
  Object* prefab = nullptr;
  std::vector<std::string> trace;

  void SetUp() override {
    auto& registry = ComponentRegistry::Get();
    if (!registry.Find("Animation")) registry.Register<Animation>("Animation");
    if (!registry.Find("Finger")) registry.Register<Finger>("Finger");
    World::Get().SetActiveScene(World::Get().CreateScene("Map"));
    // The template outlives the scenes that its copies play in.
    prefab = Object::Create("FingerPrefab", World::Get().CreateScene("Templates"));
    prefab->AddComponent<Animation>();
    prefab->AddComponent<Finger>();
    prefab->SetActive(false);
    FingerManager::Init(*prefab);
    driver.Frames(2);
  }
  void TearDown() override { ResetProcessState(); }

  // A tap at the origin that writes `name` into the trace each time it starts.
  std::shared_ptr<Tap> CountedTap(const std::string& name, int loops) {
    auto tap = std::make_shared<Tap>(glm::vec3(0), false);
    tap->SetLoops(loops).OnStart([this, name] { trace.push_back(name); });
    return tap;
  }
  static bool Released(Finger* f) { return f->IsAvaliable() && !f->GetObject().ActiveSelf(); }
};

}  // namespace engine::tutorials
