/*
 * Runs scene loads and unloads from a queue, of which Step moves the front entry. A load takes at
 * least three steps: progress 0.5, then the build and 0.9, then activation. The caller follows it
 * through the shared SceneOperation. LoadNow does the same work at once, past the queue.
 */
#include "engine/scene/scene_loading.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {

SceneLoading& SceneLoading::Get() {
  static SceneLoading loading;
  return loading;
}

void SceneLoading::SetBuildList(std::vector<std::string> names, Builder builder) {
  names_ = std::move(names);
  builder_ = std::move(builder);
}

int SceneLoading::BuildIndex(std::string_view name) const {
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return -1;
}

// Only queues the request; the scene is made in a later Step, so op->scene is null until then.
std::shared_ptr<SceneOperation> SceneLoading::LoadAsync(std::string_view name, Mode mode) {
  if (BuildIndex(name) < 0) {
    Log::Error(fmt::format("Scene '{}' couldn't be loaded because it is not in the build list", name));
    return nullptr;
  }
  Pending p;
  p.op = std::make_shared<SceneOperation>();
  p.name = std::string(name);
  p.mode = mode;
  pending_.push_back(p);
  return p.op;
}

std::shared_ptr<SceneOperation> SceneLoading::UnloadAsync(Scene& scene) {
  Pending p;
  p.op = std::make_shared<SceneOperation>();
  // Kept as a plain pointer, so the scene must still exist when its turn comes.
  p.unload = &scene;
  pending_.push_back(p);
  return p.op;
}

Scene* SceneLoading::CreateEmpty(std::string name) { return World::Get().CreateScene(std::move(name)); }

bool SceneLoading::Build(Pending& p) {
  World& world = World::Get();
  // Not live, so the builder can fill it without any hook running.
  Scene* scene = world.CreateScene(p.name, BuildIndex(p.name), false);
  p.op->scene = scene;
  std::string error;
  if (builder_ && !builder_(p.name, *scene, error)) {
    Log::Error(fmt::format("Scene '{}' could not be built: {}", p.name, error));
    p.op->error = error;
  }
  return true;
}

Scene* SceneLoading::LoadNow(std::string_view name) {
  if (BuildIndex(name) < 0) return nullptr;
  Pending p;
  p.op = std::make_shared<SceneOperation>();
  p.name = std::string(name);
  Build(p);
  World& world = World::Get();
  Scene* scene = p.op->scene;
  world.MakeLive(*scene);
  world.SetActiveScene(scene, /*notify=*/false);  // the boot scene raises no active-scene event
  scene_loaded(scene);
  return scene;
}

void SceneLoading::Activate(Pending& p) {
  World& world = World::Get();
  Scene* scene = p.op->scene;
  if (p.mode == Mode::Replace) {
    // Collected first, because UnloadScene removes entries from the list that SceneAt indexes.
    std::vector<Scene*> old;
    for (size_t i = 0; i < world.SceneCount(); ++i) {
      Scene* s = world.SceneAt(i);
      if (s != scene && s != world.PersistentScene() && s != world.TemplateScene()) old.push_back(s);
    }
    for (Scene* s : old) world.UnloadScene(*s);
  }
  // Follows the unloading, so the old scenes' OnDestroy hooks run before the new scene's OnCreate.
  world.MakeLive(*scene);
  if (p.mode == Mode::Replace) world.SetActiveScene(scene);
  p.op->progress = 1;
  p.op->done = true;
  scene_loaded(scene);
}

void SceneLoading::Step() {
  // Only the first operation moves: loads and unloads happen one after another, in order.
  if (pending_.empty()) return;
  Pending& p = pending_.front();
  if (p.unload) {
    World::Get().UnloadScene(*p.unload);
    p.op->progress = 1;
    p.op->done = true;
    pending_.erase(pending_.begin());
    return;
  }
  switch (p.stage) {
    case 0:
      p.op->progress = 0.5f;
      p.stage = 1;
      return;
    case 1:
      Build(p);
      p.op->progress = 0.9f;
      p.stage = 2;
      return;
    default:
      // A load held back here also holds up everything queued behind it.
      if (!p.op->allow_activation) return;
      {
        // Copied and removed before activation: hooks and scene_loaded listeners may queue more
        // operations, and a growing vector would leave p dangling.
        Pending current = p;
        pending_.erase(pending_.begin());
        Activate(current);
      }
      return;
  }
}

void SceneLoading::Reset() {
  names_.clear();
  builder_ = nullptr;
  pending_.clear();
  scene_loaded.Clear();
}

}  // namespace engine
