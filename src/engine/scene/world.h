#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {

class Component;
class Object;
class Scene;

// Every scene and object of the run, and the order in which their hooks are called. The frame
// loop calls the Run* steps; everything else may create, switch and destroy at any time,
// also from inside a hook.
class World {
 public:
  static World& Get();

  Scene* ActiveScene() const { return active_; }
  // False when the scene is not loaded and live.
  bool SetActiveScene(Scene* scene, bool notify = true);
  Scene* CreateScene(std::string name, int build_index = -1, bool live = true);
  // Objects that survive scene changes live here.
  Scene* PersistentScene();
  // Loaded templates wait here, without hooks.
  Scene* TemplateScene();
  size_t SceneCount() const { return scenes_.size(); }
  Scene* SceneAt(size_t i) const { return scenes_[i].get(); }
  Scene* FindScene(std::string_view name) const;

  void KeepAcrossScenes(Object& object);
  // Deferred to the end of the frame.
  void Destroy(Object& object);
  void Destroy(Component& component);
  // Runs the hooks of every object of a scene that has just become live, in order.
  void MakeLive(Scene& scene);
  // While suspended, new objects and components get no hooks; RunHooks(root) catches up on a
  // finished tree (a copy of a template).
  void SuspendHooks() { ++suspended_; }
  void ResumeHooks() { --suspended_; }
  void RunHooks(Object& root);
  // Disables, then destroys, everything in the scene now, and forgets the scene.
  void UnloadScene(Scene& scene);

  // Frame steps.
  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();
  void FlushDestroyed();

  Event<Scene*, Scene*> active_scene_changed;  // old, new
  Event<Scene*> scene_unloaded;

  void Reset();

  // Hierarchy callbacks.
  void Activated(Object& object);
  void Deactivated(Object& object);
  void Added(Component& component);
  void EnabledChanged(Component& component);

 private:
  enum List { kUpdate, kLateUpdate, kFixedUpdate, kLists };

  void Create(Component& c);
  void Enable(Component& c);
  void Disable(Component& c);
  void Register(Component& c);
  void Unregister(Component& c);
  void Run(List list, void (Component::*hook)());
  void CollectDisable(Object& o, std::vector<Component*>& out);
  void DestroyNow(std::vector<Object*> objects, std::vector<Component*> components);

  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  Scene* templates_ = nullptr;
  std::vector<Component*> lists_[kLists];
  std::vector<Component*> start_queue_;
  std::vector<Object*> doomed_objects_;
  std::vector<Component*> doomed_components_;
  int suspended_ = 0;
};

// Calls a hook; an exception that leaves it is logged and the frame goes on.
void CallHook(Component& c, void (Component::*hook)(), const char* what);

}  // namespace engine
