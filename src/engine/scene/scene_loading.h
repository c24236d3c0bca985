#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {

class Scene;

// An asynchronous load or unload, polled by whoever asked for it.
struct SceneOperation {
  float progress = 0;  // 0.9 means built and waiting for activation
  bool done = false;
  bool allow_activation = true;  // while false, a load stays short of done
  std::string error;
  Scene* scene = nullptr;
};

// The build list of scenes and their asynchronous loading. A load builds the new scene's
// objects without hooks over a frame, reports progress 0.9, and on activation (a frame later
// at the earliest) unloads the replaced scenes, then runs the new scene's hooks.
class SceneLoading {
 public:
  enum class Mode { Replace, Add };
  // Builds a scene's objects into the (not yet live) scene; false with a reason on failure.
  using Builder = std::function<bool(const std::string& name, Scene& into, std::string& error)>;

  static SceneLoading& Get();

  void SetBuildList(std::vector<std::string> names, Builder builder);
  int BuildIndex(std::string_view name) const;  // -1 when not in the build
  const std::vector<std::string>& BuildList() const { return names_; }

  // Null when the scene is not in the build.
  std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, Mode mode);
  std::shared_ptr<SceneOperation> UnloadAsync(Scene& scene);
  // An empty, live scene that is loaded at once.
  Scene* CreateEmpty(std::string name);
  // Loads at once (the boot scene): no active-scene event.
  Scene* LoadNow(std::string_view name);

  // Advances every operation by one step; called once a frame.
  void Step();
  bool Busy() const { return !pending_.empty(); }
  void Reset();

  Event<Scene*> scene_loaded;

 private:
  struct Pending {
    std::shared_ptr<SceneOperation> op;
    std::string name;
    Mode mode = Mode::Replace;
    int stage = 0;
    Scene* unload = nullptr;
  };
  bool Build(Pending& p);
  void Activate(Pending& p);

  std::vector<std::string> names_;
  Builder builder_;
  std::vector<Pending> pending_;
};

}  // namespace engine
